#pragma once
// How a hint's marks are painted on the board, once placed: a ring around the best
// spot, the expected final score of each choice in small print beside its spot, and
// one line at the foot of the left half. The board paints the marks it is handed; who
// places them (ui/coach/hint_marks.h) keeps every mark clear of the boxes below.
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

#include "game/board.h"

class QPainter;

namespace marvolt {

struct HintLabel {
    SpotId spot;
    QRectF box;  // logical pixels
    QString text;
};

struct HintPlacement {
    SpotId best = kNoSpot;         // ringed, and its label in bold; none before a roll
    QRectF ring;                   // around the best spot, as the painter strokes it
    std::vector<HintLabel> labels;
    QString summary;               // the line at the foot of the left half
};

QFont HintFont();
// The box of the glyphs of a label's text, with half a pixel around them.
QRectF InkBox(const QFont& font, const QString& text);
// The line at the foot of the left half.
QRectF HintSummaryBox();
// The boxes that no mark may cover: the design's texts and the spot circles.
std::vector<QRectF> KeepClearBoxes();

void PaintHint(QPainter& painter, const HintPlacement& placement);

} // namespace marvolt
