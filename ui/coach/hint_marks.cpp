#include "ui/coach/hint_marks.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/board/direction_keys.h"
#include "ui/board/layout.h"
#include "ui/access/spoken.h"

namespace marvolt {

namespace {

constexpr double kRingGap = 2.5;   // pixels between a spot circle and the ring, at most
constexpr double kLabelGap = 0.5;  // pixels between a spot circle and its number's box

// Whether the line runs through the box, or touches it.
bool Meets(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2())) return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& edge : edges)
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

// Whether a section's dotted outline runs through the box a number's glyphs take
// (with its half pixel around them).
bool OnAnOutline(const QRectF& box) {
    static const std::vector<QLineF> sections = [] {
        std::vector<QLineF> lines;
        for (const layout::SectionOutline& outline : layout::SectionOutlines())
            for (const layout::NamedLine& line : outline.lines) lines.push_back(line.line.px());
        return lines;
    }();
    return std::any_of(sections.begin(), sections.end(), [&](const QLineF& line) { return Meets(line, box); });
}

bool Clear(const QRectF& box, const std::vector<QRectF>& taken) {
    for (const QRectF& t : taken)
        if (box.intersects(t)) return false;
    return layout::kBoardFrame.px().adjusted(1, 1, -1, -1).contains(box);
}

double DistanceSquared(QPointF a, QPointF b) {
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

// The point of the box nearest to p.
QPointF NearestIn(const QRectF& box, QPointF p) {
    return {std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom())};
}

} // namespace

bool NearestToItsSpot(const QRectF& box, SpotId spot) {
    // A number reads as its spot's when that spot's centre is the nearest one both to
    // the number's middle and to its nearest edge; otherwise the eye takes it for the
    // neighbour's.
    static const std::vector<QPointF> centres = [] {
        std::vector<QPointF> c;
        for (SpotId id = 0; id < kSpots; ++id) c.push_back(layout::CircleIn(layout::SpotCircleBox(id)).center());
        return c;
    }();
    const QPointF own = centres[std::size_t(spot)];
    const double middle = DistanceSquared(box.center(), own), edge = DistanceSquared(NearestIn(box, own), own);
    for (SpotId id = 0; id < kSpots; ++id) {
        if (id == spot) continue;
        const QPointF other = centres[std::size_t(id)];
        if (DistanceSquared(box.center(), other) <= middle) return false;
        if (DistanceSquared(NearestIn(box, other), other) <= edge) return false;
    }
    return true;
}

QString FormatScore(double score) {
    return QString::number(std::lround(score / 10.0) * 10);
}

namespace {

// The ring around a spot's circle, as wide as it can be up to `widest` pixels outside
// the circle without touching a text, a widget or another circle.
QRectF RingAround(SpotId spot, double widest) {
    static const std::vector<QRectF> keepClear = KeepClearBoxes();
    const QRectF circle = layout::CircleIn(layout::SpotCircleBox(spot));
    QRectF ring;
    for (double gap = widest; gap >= 0; gap -= 0.5) {
        ring = circle.adjusted(-gap, -gap, gap, gap);
        bool clear = true;
        for (const QRectF& box : keepClear)
            if (box != circle && ring.intersects(box)) clear = false;
        if (clear) break;
    }
    return ring;
}

// The places a label may take beside the box around its spot, best first: below,
// above, right and left, each straight on and then moved along its side; only those
// nearer its own spot than any other.
std::vector<QRectF> PlacesBeside(SpotId spot, const QRectF& around, const QSizeF& size) {
    const double w = size.width(), h = size.height();
    const double x = around.center().x() - w / 2, y = around.center().y() - h / 2;
    std::vector<QPointF> corners;
    for (const double shift : {0.0, -0.25, 0.25, -0.5, 0.5}) {
        corners.emplace_back(x + shift * w, around.bottom());
        corners.emplace_back(x + shift * w, around.top() - h);
    }
    for (const double shift : {0.0, -0.5, 0.5}) {
        corners.emplace_back(around.right(), y + shift * h);
        corners.emplace_back(around.left() - w, y + shift * h);
    }
    std::vector<QRectF> places;
    for (const QPointF& corner : corners)
        if (const QRectF box(corner, size); NearestToItsSpot(box, spot)) places.push_back(box);
    return places;
}

// The places beside a spot, the sections' dotted outlines kept out of the numbers: a
// place on an outline moves out past it, away from the spot, while it still reads as
// the spot's; off the outlines first, and across one only where there is no room else.
std::vector<QRectF> OffTheOutlines(SpotId spot, const QRectF& around, const std::vector<QRectF>& places) {
    std::vector<QRectF> off, on;
    for (const QRectF& box : places) {
        if (!OnAnOutline(box)) {
            off.push_back(box);
            continue;
        }
        on.push_back(box);
        // Away from the spot along the side the place is on.
        QPointF away(0, 0);
        if (box.top() >= around.bottom()) away.setY(1);
        else if (box.bottom() <= around.top()) away.setY(-1);
        else if (box.left() >= around.right()) away.setX(1);
        else away.setX(-1);
        for (double step = 0.5; step <= 6; step += 0.5) {
            const QRectF moved = box.translated(away * step);
            if (!NearestToItsSpot(moved, spot)) break;
            if (!OnAnOutline(moved)) {
                off.push_back(moved);
                break;
            }
        }
    }
    off.insert(off.end(), on.begin(), on.end());
    return off;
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

HintPlacement PlaceHint(const hint::Hint& hint) {
    static const std::vector<QRectF> keepClear = KeepClearBoxes();
    const auto place = [&](double ringGap, bool all) {
        HintPlacement placement;
        placement.best = hint.best;
        placement.summary = HintSummary(hint);
        std::vector<QRectF> taken = keepClear;
        if (hint.best != kNoSpot) {
            placement.ring = RingAround(hint.best, ringGap);
            taken.push_back(placement.ring);
        }
        std::vector<std::vector<QRectF>> places;
        for (const hint::ChoiceValue& choice : hint.choices) {
            QFont font = HintFont();
            font.setBold(choice.spot == hint.best);
            const QString text = FormatScore(choice.expected);
            placement.labels.push_back({choice.spot, {}, text});
            const QRectF circle = layout::CircleIn(layout::SpotCircleBox(choice.spot));
            const QRectF around =
                choice.spot == hint.best ? placement.ring : circle.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
            places.push_back(OffTheOutlines(choice.spot, around, PlacesBeside(choice.spot, around, InkBox(font, text).size())));
        }
        int tries = 0;
        if (Place(placement.labels, places, 0, taken, tries)) return std::optional(placement);
        if (all) return std::optional<HintPlacement>();
        // No room for all: each in turn where it fits, the others left out.
        std::vector<HintLabel> placed;
        taken.resize(keepClear.size() + (hint.best != kNoSpot));
        for (std::size_t i = 0; i < placement.labels.size(); ++i)
            for (const QRectF& box : places[i])
                if (Clear(box, taken)) {
                    placed.push_back({placement.labels[i].spot, box, placement.labels[i].text});
                    taken.push_back(box);
                    break;
                }
        placement.labels = placed;
        return std::optional(placement);
    };
    // The ring narrows where its number would otherwise stand nearer another spot.
    for (double gap = kRingGap; gap >= 0; gap -= 0.5)
        if (std::optional<HintPlacement> placement = place(gap, true)) return *placement;
    return *place(kRingGap, false);
}

QString HintSummary(const hint::Hint& hint) {
    return QCoreApplication::translate("frmDice", "Hint: expected final score %1").arg(FormatScore(hint.expected));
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
    // The separator is the translators': French puts a space before it.
    return parts.join(QCoreApplication::translate("Spoken", "; "));
}

} // namespace marvolt
