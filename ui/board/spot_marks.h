#pragma once
// The coach's marks on the board: after a roll a dashed ring around every spot the
// roll offers (start circles included), and a ring of its own around the ball in play.
// A ring keeps clear of the design's texts, the widgets and every circle's outline:
// where one of them is in the way, that part of the ring is left out. With the coach
// on, a hint rings its best choice this way too, and its numbers are the Coach window's.
#include <QColor>
#include <QRegion>

#include "game/game.h"

class QPainter;

namespace marvolt {

QColor OfferedMarkColour();
QColor BallMarkColour();
// The ring of a move the warning holds, and its row in the Coach window's list.
QColor HeldMarkColour();
// The ring around a spot's circle, as the painter strokes it (its pen's middle).
QRectF MarkRing(SpotId spot);
// Where a mark may be painted: the board less everything it must not cover.
const QRegion& MarkRoom();
// The marks of the game's position; `best` (none: kNoSpot), the hint's pick, carries
// a solid ring in place of the dashed one, and `held`, the move the warning holds, a
// wider ring of its own colour.
void PaintSpotMarks(QPainter& painter, const Game& game, SpotId best, SpotId held = kNoSpot);

} // namespace marvolt
