#pragma once
// The six die faces, painted from a pip table rather than bitmaps so they stay
// crisp at any device pixel ratio. Cheap enough for every frame of a roll.
#include <QPainter>
#include <QPointF>
#include <QWidget>

#include "game/game.h"

namespace marvolt {

// Paints die face `face` (1 to 6) as a 32 x 32 logical-pixel square with its
// top-left corner at `topLeft`: yellow, no border, round black pips. Any other
// value of `face` paints the bare square. The painter's pen, brush and render
// hints are left as they were.
void PaintDieFace(QPainter& painter, const QPointF& topLeft, int face);

// pctDie and pctDie2: the face the game says die `box` (0 or 1) shows. The game must
// outlive the view.
class DieView : public QWidget {
public:
    DieView(const Game& game, int box, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Game& game_;
    int box_;
};

}  // namespace marvolt
