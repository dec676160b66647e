#include "ui/hint_marks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <cmath>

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

bool Clear(const QRectF& box, const std::vector<QRectF>& taken) {
    for (const QRectF& t : taken)
        if (box.intersects(t)) return false;
    return layout::kBoardFrame.px().adjusted(1, 1, -1, -1).contains(box);
}

} // namespace

QString FormatScore(double score) {
    const long tens = std::lround(score / 10.0) * 10;
    QString digits = QString::number(tens);
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return digits;
}

QFont HintFont() { return DesignFont(6.75); }

QRectF HintRing(SpotId spot) {
    return layout::CircleIn(layout::SpotCircleBox(spot)).adjusted(-kRingGap, -kRingGap, kRingGap, kRingGap);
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
    for (const layout::SectionOutline& outline : layout::SectionOutlines()) boxes.push_back(outline.label.box.px());
    for (const layout::NamedBox& widget : layout::kWidgets) boxes.push_back(widget.box.px());
    for (SpotId id = 0; id < kSpots; ++id) boxes.push_back(layout::CircleIn(layout::SpotCircleBox(id)));
    return boxes;
}

std::vector<HintLabel> HintLabels(const hint::Hint& hint) {
    static const std::vector<QRectF> keepClear = KeepClearBoxes();
    std::vector<QRectF> taken = keepClear;
    if (hint.best != kNoSpot) taken.push_back(HintRing(hint.best));
    std::vector<HintLabel> labels;
    for (const hint::ChoiceValue& choice : hint.choices) {
        QFont font = HintFont();
        font.setBold(choice.spot == hint.best);
        const QString text = FormatScore(choice.expected);
        const QRectF circle = HintRing(choice.spot);
        const QSizeF size = TextBox(font, text, {}).size();
        // Below the spot, else above, right or left of it: the first place that covers nothing.
        const QPointF places[] = {
            {circle.center().x() - size.width() / 2, circle.bottom()},
            {circle.center().x() - size.width() / 2, circle.top() - size.height()},
            {circle.right(), circle.center().y() - size.height() / 2},
            {circle.left() - size.width(), circle.center().y() - size.height() / 2},
        };
        for (const QPointF& place : places) {
            const QRectF box(place, size);
            if (!Clear(box, taken)) continue;
            labels.push_back({choice.spot, box, text});
            taken.push_back(box);
            break;
        }
    }
    return labels;
}

QRectF HintSummaryBox() {
    // Below Yes and No, the full width of the left half.
    const layout::TwipsRect yes = *layout::WidgetBox("cmdYes");
    const double top = yes.bottom() / layout::kTwipsPerPixel + 2;
    return QRectF(QPointF(8, top), QPointF(layout::kBoardFrame.px().left() - 8, layout::kWindow.px().height() - 2));
}

QString HintSummary(const hint::Hint& hint) {
    return QStringLiteral("Hint: expected final score %1").arg(FormatScore(hint.expected));
}

void PaintHint(QPainter& painter, const hint::Hint& hint) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (hint.best != kNoSpot) {
        painter.setPen(QPen(kMark, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(HintRing(hint.best));
    }
    QFont font = HintFont();
    painter.setPen(kMark);
    for (const HintLabel& label : HintLabels(hint)) {
        font.setBold(label.spot == hint.best);
        painter.setFont(font);
        painter.drawText(label.box, Qt::AlignCenter | Qt::TextDontClip, label.text);
    }
    painter.setFont(DesignFont(8.25));
    painter.setPen(Qt::black);
    painter.drawText(HintSummaryBox(), Qt::AlignLeft | Qt::AlignVCenter, HintSummary(hint));
    painter.restore();
}

QString HintSpeech(const hint::Hint& hint, const GameState& state) {
    if (!hint.atChoice) return QStringLiteral("Expected final score %1").arg(FormatScore(hint.expected));
    static constexpr const char* kDirection[kDirections] = {"north-west", "north", "north-east", "west",
                                                            "east", "south-west", "south", "south-east"};
    const auto said = [&](const hint::ChoiceValue& choice) {
        QString text = SpotName(choice.spot);
        if (const Move* move = Board::Get().FindLink(state.positionSpot, choice.spot))
            text += QStringLiteral(", ") + QLatin1String(kDirection[static_cast<int>(move->direction)]);
        return text + QStringLiteral(", expected ") + FormatScore(choice.expected);
    };
    QStringList parts;
    for (const hint::ChoiceValue& choice : hint.choices)
        if (choice.spot == hint.best) parts.prepend(QStringLiteral("Best: ") + said(choice));
        else parts << said(choice);
    return parts.join(QStringLiteral("; "));
}

} // namespace marvolt
