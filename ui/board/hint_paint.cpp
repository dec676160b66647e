#include "ui/board/hint_paint.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/board/fonts.h"
#include "ui/board/layout.h"

namespace marvolt {

namespace {

// A green that nothing else on the window uses, so a mark never reads as a ball's path.
const QColor kMark(0, 128, 0);

QRectF TextBox(const QFont& font, const QString& text, QPointF topLeft) {
    const QFontMetricsF metrics(font);
    return QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
}

} // namespace

// The box the glyphs of a score take, with half a pixel around them: digits need
// less height than a line of text.
QRectF InkBox(const QFont& font, const QString& text) {
    return QFontMetricsF(font).tightBoundingRect(text).adjusted(-0.5, -0.5, 0.5, 0.5);
}

QFont HintFont() { return DesignFont(6.75); }

std::vector<QRectF> KeepClearBoxes() {
    std::vector<QRectF> boxes;
    const auto autoSized = [&](const layout::CaptionBox& label, const QFont& font) {
        const QString caption = QString::fromUtf8(label.caption.data(), int(label.caption.size()));
        boxes.push_back(label.box.px().united(TextBox(font, caption, label.box.px().topLeft())));
    };
    autoSized(layout::kLabel1, DesignFont(12, true));
    autoSized(layout::kLabel12, DesignFont(9.75, true));
    for (int i = 0; i < kCompassLabels; ++i) autoSized(layout::CompassLabelBox(CompassLabel(i)), DesignFont(8.25));
    // A section's value: its caption, at the top of its opaque box, with a pixel of
    // room around it so that a number never stands against it.
    for (const layout::SectionOutline& outline : layout::SectionOutlines()) {
        const QString caption = QString::fromUtf8(outline.label.caption.data(), int(outline.label.caption.size()));
        boxes.push_back(TextBox(DesignFont(8.25, true), caption, outline.label.box.px().topLeft()).adjusted(-1, -1, 1, 1));
    }
    for (const layout::NamedBox& widget : layout::kWidgets) boxes.push_back(widget.box.px());
    for (SpotId id = 0; id < kSpots; ++id) boxes.push_back(layout::CircleIn(layout::SpotCircleBox(id)));
    return boxes;
}

QRectF HintSummaryBox() {
    // Below Yes and No, the full width of the left half.
    const layout::TwipsRect yes = *layout::WidgetBox("cmdYes");
    const double top = yes.bottom() / layout::kTwipsPerPixel + 2;
    return QRectF(QPointF(8, top), QPointF(layout::kBoardFrame.px().left() - 8, layout::kWindow.px().height() - 2));
}

void PaintHint(QPainter& painter, const HintPlacement& placement) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (placement.best != kNoSpot) {
        // The stroke stays inside the ring's box.
        painter.setPen(QPen(kMark, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(placement.ring.adjusted(0.75, 0.75, -0.75, -0.75));
    }
    QFont font = HintFont();
    painter.setPen(kMark);
    for (const HintLabel& label : placement.labels) {
        font.setBold(label.spot == placement.best);
        painter.setFont(font);
        // From the baseline, so the glyphs land on the box they were placed by.
        painter.drawText(label.box.topLeft() - InkBox(font, label.text).topLeft(), label.text);
    }
    painter.setFont(DesignFont(8.25));
    painter.setPen(Qt::black);
    painter.drawText(HintSummaryBox(), Qt::AlignLeft | Qt::AlignVCenter, placement.summary);
    painter.restore();
}

} // namespace marvolt
