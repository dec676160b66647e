#pragma once
// Scoring (frmScoreKX): how points are earned, told to the player. Modeless
// and independent of the game; Play, like the close box, only closes it.
#include <QWidget>

namespace marvolt {

class ScoreWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window in its design state; it deletes itself when closed.
    explicit ScoreWindow(QWidget* parent = nullptr);
};

}  // namespace marvolt
