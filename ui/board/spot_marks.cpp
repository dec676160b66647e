#include "ui/board/spot_marks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

#include "ui/board/hint_paint.h"
#include "ui/board/layout.h"

namespace marvolt {

namespace {

constexpr double kGap = 2.0;   // from a circle's edge to the middle of its ring
constexpr double kPen = 1.25;  // so the ring stays a clear pixel outside the outline

} // namespace

QColor OfferedMarkColour() { return QColor(0, 110, 0); }
QColor BallMarkColour() { return QColor(170, 0, 0); }
QColor HeldMarkColour() { return QColor(220, 110, 0); }

QRectF MarkRing(SpotId spot) {
    return layout::CircleIn(layout::SpotCircleBox(spot)).adjusted(-kGap, -kGap, kGap, kGap);
}

const QRegion& MarkRoom() {
    // Texts and widgets by their boxes; circles by their round shape with a pixel
    // around the outline, so a ring may pass a circle's corner but never its edge.
    static const QRegion room = [] {
        QRegion free(layout::kBoardFrame.px().toAlignedRect().adjusted(1, 1, -1, -1));
        std::vector<QRectF> circles;
        for (SpotId id = 0; id < kSpots; ++id) circles.push_back(layout::CircleIn(layout::SpotCircleBox(id)));
        for (const QRectF& box : KeepClearBoxes()) {
            if (std::find(circles.begin(), circles.end(), box) != circles.end()) {
                free -= QRegion(box.adjusted(-1, -1, 1, 1).toAlignedRect(), QRegion::Ellipse);
            } else {
                free -= QRegion(box.toAlignedRect());
            }
        }
        return free;
    }();
    return room;
}

void PaintSpotMarks(QPainter& painter, const Game& game, SpotId best, SpotId held) {
    painter.save();
    painter.setClipRegion(MarkRoom());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    QPen offered(OfferedMarkColour(), kPen, Qt::DashLine);
    offered.setDashPattern({2.0, 1.5});
    painter.setPen(offered);
    for (const SpotId spot : game.Choices())
        if (spot != best && spot != held) painter.drawEllipse(MarkRing(spot));
    if (best != kNoSpot && best != held) {
        painter.setPen(QPen(OfferedMarkColour(), kPen + 0.5));
        painter.drawEllipse(MarkRing(best));
    }
    if (held != kNoSpot) {
        painter.setPen(QPen(HeldMarkColour(), kPen + 0.75));
        painter.drawEllipse(MarkRing(held));
    }
    if (const SpotId ball = game.state().positionSpot; ball != kNoSpot && !game.IsOver()) {
        painter.setPen(QPen(BallMarkColour(), kPen));
        painter.drawEllipse(MarkRing(ball));
    }
    painter.restore();
}

} // namespace marvolt
