#pragma once
// The painted part of the main window: the compass, the board frame and captions,
// the section outlines and value labels, the spot circles and the path lines, all
// from the game's state, and the click targets, hit-tested here.
#include <QWidget>

#include "game/game.h"

namespace marvolt {

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BoardCanvas(const Game& game, QWidget* parent = nullptr);

Q_SIGNALS:
    // A click on an enabled click target: press and release inside the same target.
    void targetClicked(SpotId spot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintCompass(QPainter& painter) const;
    void PaintBoard(QPainter& painter) const;

    const Game* game_;  // the window's game; the window deletes the canvas first
    SpotId pressed_ = kNoSpot;
};

} // namespace marvolt
