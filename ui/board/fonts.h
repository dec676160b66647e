#pragma once
// The game's windows were laid out for "MS Sans Serif" at 8.25, 9.75 and 12 pt.
// That face is missing on a Linux desktop, so every window asks for its fonts
// here and gets Liberation Sans, a sans of similar width that Debian ships.
#include <QFont>

namespace marvolt {

// The design font at `pointSize` (8.25, 9.75 or 12 in the game), regular or bold.
QFont DesignFont(double pointSize, bool bold = false);

// Makes DesignFont(8.25) the application's default font and maps any request
// for "MS Sans Serif" to Liberation Sans. Call once, after the QApplication exists.
void InstallDesignFonts();

}  // namespace marvolt
