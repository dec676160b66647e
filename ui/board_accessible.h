#pragma once
// What a screen reader hears of the main window beyond its real widgets: the 90
// spots and the compass, which are only painted, and the two dice, which are
// pictures. All of it is read from the game when asked, never stored twice.
//
// Protocol: call InstallAccessibility() once, after the QApplication exists (the
// factory must come after Qt's own to be asked first). Nothing is built until an
// assistive client or a test asks for an interface. After every render of the main
// window, call NotifyBoardChanged() with its BoardCanvas, so listeners hear which
// spots, dice and compass changed since they last heard of them.
class QWidget;

namespace marvolt {

void InstallAccessibility();

// Sends NameChanged, DescriptionChanged and StateChanged events for the dice, the
// compass and the spots of the board's window whose names, descriptions or offered
// state changed since they were last reported. Costs a lookup while no one listens.
void NotifyBoardChanged(QWidget* board);

} // namespace marvolt
