#pragma once
// Where the keyboard is. A player who uses it sees which control has it: the focused
// button's ring (Roll, Yes, No, the closing window's buttons) and the board's focus
// square. One who only uses the mouse sees the windows as the mouse draws them. A key
// pressed in any of the game's windows shows the focus in all of them; a mouse button
// pressed hides it again.
//
// The focus shows through Qt's own flag for it, Qt::WA_KeyboardFocusChange on each
// window, which the style reads when it draws a focused control (Qt raises it for Tab
// alone, and never lowers it).

namespace marvolt {

// Starts watching the program's keys and mouse buttons, once; each window of the
// game calls it as it is made.
void WatchKeyboardFocus();

// Whether the player's last press was a key's, so the focus shows.
bool KeyboardFocusShown();

}  // namespace marvolt
