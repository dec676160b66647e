#include "ui/hint_marks.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <cmath>

#include "ui/direction_keys.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/spoken.h"

namespace marvolt {

namespace {

// A green that nothing else on the window uses, so a mark never reads as a ball's path.
const QColor kMark(0, 128, 0);
constexpr double kRingGap = 2.5;  // pixels between a spot circle and the ring

QRectF TextBox(const QFont& font, const QString& text, QPointF topLeft) {
    const QFontMetricsF metrics(font);
    return QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
}

// The box the glyphs of a score take, with half a pixel around them: digits need
// less height than a line of text.
QRectF InkBox(const QFont& font, const QString& text) {
    return QFontMetricsF(font).tightBoundingRect(text).adjusted(-0.5, -0.5, 0.5, 0.5);
}

bool Clear(const QRectF& box, const std::vector<QRectF>& taken) {
    for (const QRectF& t : taken)
        if (box.intersects(t)) return false;
    return layout::kBoardFrame.px().adjusted(1, 1, -1, -1).contains(box);
}

} // namespace

QString FormatScore(double score) {
    return QString::number(std::lround(score / 10.0) * 10);
}

QFont HintFont() { return DesignFont(6.75); }

QRectF HintRing(SpotId spot) {
    // As wide as it can be, up to kRingGap outside the circle, without touching a text,
    // a widget or another circle.
    static const std::vector<QRectF> keepClear = KeepClearBoxes();
    const QRectF circle = layout::CircleIn(layout::SpotCircleBox(spot));
    QRectF ring;
    for (double gap = kRingGap; gap >= 0; gap -= 0.5) {
        ring = circle.adjusted(-gap, -gap, gap, gap);
        bool clear = true;
        for (const QRectF& box : keepClear)
            if (box != circle && ring.intersects(box)) clear = false;
        if (clear) break;
    }
    return ring;
}

std::vector<QRectF> KeepClearBoxes() {
    std::vector<QRectF> boxes;
    const auto autoSized = [&](const layout::CaptionBox& label, const QFont& font) {
        const QString caption = QString::fromUtf8(label.caption.data(), int(label.caption.size()));
        boxes.push_back(label.box.px().united(TextBox(font, caption, label.box.px().topLeft())));
    };
    autoSized(layout::kLabel1, DesignFont(12, true));
    autoSized(layout::kLabel12, DesignFont(9.75, true));
    for (int i = 0; i < kCompassLabels; ++i) autoSized(layout::CompassLabelBox(CompassLabel(i)), DesignFont(8.25));
    // A section's value: its caption, at the top of its opaque box.
    for (const layout::SectionOutline& outline : layout::SectionOutlines()) {
        const QString caption = QString::fromUtf8(outline.label.caption.data(), int(outline.label.caption.size()));
        boxes.push_back(TextBox(DesignFont(8.25, true), caption, outline.label.box.px().topLeft()));
    }
    for (const layout::NamedBox& widget : layout::kWidgets) boxes.push_back(widget.box.px());
    for (SpotId id = 0; id < kSpots; ++id) boxes.push_back(layout::CircleIn(layout::SpotCircleBox(id)));
    return boxes;
}

namespace {

// The places a label may take beside its spot, best first: below, above, right, left,
// then the four corners.
std::vector<QRectF> PlacesBeside(SpotId spot, const QSizeF& size) {
    const QRectF circle = HintRing(spot);
    const double x = circle.center().x() - size.width() / 2, y = circle.center().y() - size.height() / 2;
    const QPointF corners[] = {
        {x, circle.bottom()},
        {x, circle.top() - size.height()},
        {circle.right(), y},
        {circle.left() - size.width(), y},
        {circle.center().x(), circle.bottom()},
        {circle.center().x() - size.width(), circle.bottom()},
        {circle.center().x(), circle.top() - size.height()},
        {circle.center().x() - size.width(), circle.top() - size.height()},
    };
    std::vector<QRectF> places;
    for (const QPointF& corner : corners) places.emplace_back(corner, size);
    return places;
}

// Gives every label a place that covers nothing taken, trying the better places
// first; backs up when a later label finds no room. False when there is no way.
bool Place(std::vector<HintLabel>& labels, const std::vector<std::vector<QRectF>>& places, std::size_t next,
           std::vector<QRectF>& taken, int& tries) {
    if (next == labels.size()) return true;
    for (const QRectF& box : places[next]) {
        if (++tries > 100000) return false;
        if (!Clear(box, taken)) continue;
        labels[next].box = box;
        taken.push_back(box);
        if (Place(labels, places, next + 1, taken, tries)) return true;
        taken.pop_back();
    }
    return false;
}

} // namespace

std::vector<HintLabel> HintLabels(const hint::Hint& hint) {
    static const std::vector<QRectF> keepClear = KeepClearBoxes();
    std::vector<QRectF> taken = keepClear;
    if (hint.best != kNoSpot) taken.push_back(HintRing(hint.best));
    std::vector<HintLabel> labels;
    std::vector<std::vector<QRectF>> places;
    for (const hint::ChoiceValue& choice : hint.choices) {
        QFont font = HintFont();
        font.setBold(choice.spot == hint.best);
        const QString text = FormatScore(choice.expected);
        labels.push_back({choice.spot, {}, text});
        places.push_back(PlacesBeside(choice.spot, InkBox(font, text).size()));
    }
    int tries = 0;
    if (Place(labels, places, 0, taken, tries)) return labels;
    // No room for all: each in turn where it fits, the others left out.
    std::vector<HintLabel> placed;
    taken.resize(keepClear.size() + (hint.best != kNoSpot));
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (const QRectF& box : places[i])
            if (Clear(box, taken)) {
                placed.push_back({labels[i].spot, box, labels[i].text});
                taken.push_back(box);
                break;
            }
    return placed;
}

QRectF HintSummaryBox() {
    // Below Yes and No, the full width of the left half.
    const layout::TwipsRect yes = *layout::WidgetBox("cmdYes");
    const double top = yes.bottom() / layout::kTwipsPerPixel + 2;
    return QRectF(QPointF(8, top), QPointF(layout::kBoardFrame.px().left() - 8, layout::kWindow.px().height() - 2));
}

QString HintSummary(const hint::Hint& hint) {
    return QCoreApplication::translate("frmDice", "Hint: expected final score %1").arg(FormatScore(hint.expected));
}

void PaintHint(QPainter& painter, const hint::Hint& hint) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (hint.best != kNoSpot) {
        // The stroke stays inside the ring's box.
        painter.setPen(QPen(kMark, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(HintRing(hint.best).adjusted(0.75, 0.75, -0.75, -0.75));
    }
    QFont font = HintFont();
    painter.setPen(kMark);
    for (const HintLabel& label : HintLabels(hint)) {
        font.setBold(label.spot == hint.best);
        painter.setFont(font);
        // From the baseline, so the glyphs land on the box they were placed by.
        painter.drawText(label.box.topLeft() - InkBox(font, label.text).topLeft(), label.text);
    }
    painter.setFont(DesignFont(8.25));
    painter.setPen(Qt::black);
    painter.drawText(HintSummaryBox(), Qt::AlignLeft | Qt::AlignVCenter, HintSummary(hint));
    painter.restore();
}

QString HintSpeech(const hint::Hint& hint, const GameState& state) {
    if (!hint.atChoice)
        return QCoreApplication::translate("Spoken", "Expected final score %1").arg(FormatScore(hint.expected));
    const auto said = [&](const hint::ChoiceValue& choice) {
        QString text = SpotName(choice.spot);
        if (const Move* move = Board::Get().FindLink(state.positionSpot, choice.spot))
            text += QStringLiteral(", ") +
                    QCoreApplication::translate("Spoken", KeyOf(move->direction).directionName);
        return QCoreApplication::translate("Spoken", "%1, expected %2").arg(text, FormatScore(choice.expected));
    };
    QStringList parts;
    for (const hint::ChoiceValue& choice : hint.choices) {
        if (choice.spot == hint.best) {
            parts.prepend(QCoreApplication::translate("Spoken", "Best: %1").arg(said(choice)));
        } else {
            parts << said(choice);
        }
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace marvolt
