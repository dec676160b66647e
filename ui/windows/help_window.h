#pragma once
// How to Play (frmHelpKX), the rules, and Scoring (frmScoreKX), how points are
// earned: two designs of one window, told to the player. Modeless and independent
// of the game; Play, like the close box and Escape, only closes it.
#include <QWidget>

class QKeyEvent;

namespace marvolt {

enum class HelpTopic { HowToPlay, Scoring };

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window in its design state; it deletes itself when closed.
    explicit HelpWindow(HelpTopic topic, QWidget* parent = nullptr);

protected:
    // Escape, from whichever control has the keyboard: closes it.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace marvolt
