#pragma once
// The system beep. Qt's own beep is an X bell at best and silent on Wayland, so the
// desktop's "bell" sound is played through libcanberra where it can be loaded.

namespace marvolt {

// Plays the bell; falls back to QApplication::beep(). libcanberra is loaded on the
// first call, not at start-up, so it costs the start of the program nothing.
void RingDesktopBell();

} // namespace marvolt
