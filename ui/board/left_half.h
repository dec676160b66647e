#pragma once
// The main window's left half: Roll, the two dice, the wizard, the score, the two
// message lines, and Play Again? with Yes and No. Like the small windows
// (window_parts.h) it is a table of controls, each at its design box (layout.h);
// building it makes the widgets in their design state and nothing more: the main
// window connects them and renders the game into them.
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace marvolt {

class DieView;
class Game;
class WizardBox;

struct LeftHalf {
    QPushButton* roll = nullptr;
    DieView* die = nullptr;
    DieView* die2 = nullptr;
    WizardBox* wizard = nullptr;
    QLineEdit* score = nullptr;
    QLabel* instructions = nullptr;
    QLabel* end = nullptr;
    QLabel* again = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
};

// Builds the left half on `board`, the controls in the table's order, which is
// their tab order and their stacking (Play Again? over the foot of lblEnd); the
// dice show `game`'s.
LeftHalf BuildLeftHalf(QWidget& board, const Game& game);

} // namespace marvolt
