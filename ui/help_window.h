#pragma once
// How to Play (frmHelpKX): the rules told to the player. Modeless and
// independent of the game; Play, like the close box, only closes it.
#include <QWidget>

namespace marvolt {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window in its design state; it deletes itself when closed.
    explicit HelpWindow(QWidget* parent = nullptr);
};

}  // namespace marvolt
