#include "ui/board/die_face.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRectF>
#include <array>

namespace marvolt {
namespace {

constexpr double kFaceSize = 32.0;

struct PipSpot {
    double x, y;  // centre, as a pixel index from the face's top-left corner
};

struct FaceLayout {
    int count;
    double width;  // pip diameter in pixels
    std::array<PipSpot, 6> pips;
};

// Where the pips sit on each face. The faces were drawn by hand, so the
// spacing is not perfectly regular; keep it that way.
constexpr std::array<FaceLayout, 6> kFaces = {{
    {1, 9.0, {{{15.0, 15.5}}}},
    {2, 7.5, {{{10.5, 10.0}, {21.0, 21.0}}}},
    {3, 6.5, {{{6.0, 6.0}, {16.0, 16.0}, {26.5, 26.5}}}},
    {4, 6.0, {{{9.5, 7.5}, {21.5, 7.5}, {9.5, 22.5}, {21.5, 22.5}}}},
    {5, 7.0, {{{6.0, 6.0}, {24.0, 6.0}, {15.0, 16.0}, {6.0, 25.0}, {24.0, 26.0}}}},
    {6, 6.0, {{{6.5, 5.5}, {23.5, 5.5}, {6.5, 15.5}, {23.5, 15.5}, {6.5, 25.5}, {23.5, 25.5}}}},
}};

// Made once: a solid QBrush built on the spot would allocate on every frame.
const QBrush& FaceBrush() {
    static const QBrush brush(QColor(255, 255, 0));
    return brush;
}

const QBrush& PipBrush() {
    static const QBrush brush(QColor(0, 0, 0));
    return brush;
}

}  // namespace

void PaintDieFace(QPainter& painter, const QPointF& topLeft, int face) {
    painter.fillRect(QRectF(topLeft, QSizeF(kFaceSize, kFaceSize)), FaceBrush());
    if (face < 1 || face > static_cast<int>(kFaces.size())) return;

    const QPen oldPen = painter.pen();
    const QBrush oldBrush = painter.brush();
    const bool hadAntialiasing = painter.testRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PipBrush());
    painter.setRenderHint(QPainter::Antialiasing, true);

    const FaceLayout& layout = kFaces[face - 1];
    const double radius = layout.width / 2.0;
    for (int i = 0; i < layout.count; ++i) {
        // A pixel index names the pixel's square; its middle is half a pixel on.
        const QPointF centre = topLeft + QPointF(layout.pips[i].x + 0.5, layout.pips[i].y + 0.5);
        painter.drawEllipse(centre, radius, radius);
    }

    painter.setRenderHint(QPainter::Antialiasing, hadAntialiasing);
    painter.setBrush(oldBrush);
    painter.setPen(oldPen);
}

DieView::DieView(const Game& game, int box, QWidget* parent) : QWidget(parent), game_(game), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DieView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintDieFace(painter, QPointF(0, 0), game_.state().dieFace[box_]);
}

}  // namespace marvolt
