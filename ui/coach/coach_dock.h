#pragma once
// The Coach window docked on the main window's right-hand side.
//
// Under X11 the Coach window opens beside the main window, where it covers the least
// of the board. Under Wayland the compositor, not the program, places every window,
// and a window the program asked to have beside the game may land on the board (weston
// puts a new window anywhere on the screen, a transient one too). There the coach docks
// instead: while it is on, its window is a panel of the main window on the board's
// right, and the main window grows by the panel's width, so the board is never covered
// and the two move together. Turning the coach off gives the main window its own size
// back.
class QMainWindow;
class QWidget;

namespace marvolt {

// Whether the window system keeps the placing of windows to itself (Wayland).
bool WindowsPlacedByTheSystem();

// Docks `coach` (a window until now) on `main`'s right, `width` wide; the board keeps
// its size and the main window grows.
void DockCoach(QMainWindow& main, QWidget& coach, int width);
// Takes `coach` out of `main` again as a window of its own, hidden; the main window
// goes back to its own size. Nothing if `coach` is not docked there. Before the coach
// goes, or the main window.
void UndockCoach(QMainWindow& main, QWidget& coach);
// Whether `coach` is docked in a main window now.
bool IsDocked(const QWidget& coach);

} // namespace marvolt
