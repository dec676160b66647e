#pragma once
// What a screen reader hears of the main window beyond its real widgets: the 90
// spots and the compass, which are only painted, and the two dice, which are
// pictures. All of it is read from the game when asked, never stored twice.
//
// Protocol: call InstallAccessibility() once, after the QApplication exists (the
// factory must come after Qt's own to be asked first). Nothing is built until an
// assistive client or a test asks for an interface. After every render of the main
// window, call NotifyBoardChanged() with its BoardCanvas, so listeners hear which
// spots, dice and compass changed since they last heard of them, and where the
// board's focus went. Announce() says anything else a sighted player would see.
class QString;
class QWidget;

namespace marvolt {

void InstallAccessibility();

// Marks `window`, a top-level window of its own, to be read out as a dialog when it
// opens, as a QDialog is. First thing in the window's constructor, before anyone can
// ask for its interface.
void ReadAsDialog(QWidget& window);
// Marks `window` to be read as a window of its own, as the main window is, by its
// title when it takes the keys (a plain widget would be a pane of nothing). As early.
void ReadAsWindow(QWidget& window);

// Sends NameChanged, DescriptionChanged and StateChanged events for the dice, the
// compass and the spots of the board's window whose names, descriptions or offered
// state changed since they were last reported, and a Focus event for the spot that
// took the board's focus. Costs a lookup while no one listens.
void NotifyBoardChanged(QWidget* board);

// Says `text` to the player's screen reader now, as a notification of the main window
// `window` (a DiceWindow; anything else is ignored). Orca speaks it as
// "notification" and the text, after what it is saying, and keeps it in its list of
// notifications. Use it for every change a sighted player sees and a blind one would
// otherwise miss.
void Announce(QWidget* window, const QString& text);

} // namespace marvolt
