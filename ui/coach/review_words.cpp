#include "ui/coach/review_words.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

#include "ui/access/spoken.h"
#include "ui/board/direction_keys.h"
#include "ui/coach/hint_marks.h"

namespace marvolt {

namespace {

constexpr std::array<double, kReviewMarks> kLowestCost = {0, 50, 300, 1000};

// A name kept whole on its line: its spaces become non-breaking ones, but after a
// comma, where a long name may break ("100 section top left, / spot 3").
QString Whole(QString name) {
    for (qsizetype i = 0; i < name.size(); ++i)
        if (name[i] == QLatin1Char(' ') && (i == 0 || name[i - 1] != QLatin1Char(','))) name[i] = QChar(0x00A0);
    return name;
}

bool IsStart(const ReviewedChoice& d) { return d.before.positionSpot == kNoSpot; }
int CircleNumber(SpotId spot) { return spot % kColumns + 1; }

} // namespace

ReviewMark MarkOf(const ReviewedChoice& decision) {
    if (decision.made == decision.best || decision.asGood) return ReviewMark::Best;
    for (int mark = kReviewMarks - 1; mark > 0; --mark)
        if (decision.cost >= kLowestCost[std::size_t(mark)]) return ReviewMark(mark);
    return ReviewMark::Best;
}

double LowestCostOf(ReviewMark mark) { return kLowestCost[std::size_t(mark)]; }

QColor MarkColour(ReviewMark mark) {
    // Green, amber, orange, red: dark enough to read as text on the list's white.
    static const std::array<QColor, kReviewMarks> kColours = {QColor(0, 128, 0), QColor(160, 120, 0),
                                                              QColor(215, 95, 0), QColor(200, 0, 0)};
    return kColours[std::size_t(mark)];
}

QString MarkLegend(ReviewMark mark) {
    const QString low = FormatScore(LowestCostOf(mark));
    switch (mark) {
        case ReviewMark::Best:
            return QCoreApplication::translate("frmCoach", "As good as the best: under %1, or within the noise").arg(FormatScore(LowestCostOf(ReviewMark::Inaccuracy)));
        case ReviewMark::Inaccuracy:
            return QCoreApplication::translate("frmCoach", "Inaccuracy: %1 or more").arg(low);
        case ReviewMark::Mistake:
            return QCoreApplication::translate("frmCoach", "Mistake: %1 or more").arg(low);
        case ReviewMark::Blunder:
            return QCoreApplication::translate("frmCoach", "Blunder: %1 or more").arg(low);
    }
    return {};
}

QString NumbersKeptWithTheirWord(QString text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && text[i + 1].isDigit()) text[i] = QChar(0x00A0);
    return text;
}

QString MarkCounts(const CoachReview& review) {
    std::array<int, kReviewMarks> counts{};
    for (const ReviewedChoice& d : review.decisions) ++counts[std::size_t(MarkOf(d))];
    QStringList parts;
    if (const int n = counts[std::size_t(ReviewMark::Blunder)]) parts << QCoreApplication::translate("frmCoach", "%n blunders", nullptr, n);
    if (const int n = counts[std::size_t(ReviewMark::Mistake)]) parts << QCoreApplication::translate("frmCoach", "%n mistakes", nullptr, n);
    if (const int n = counts[std::size_t(ReviewMark::Inaccuracy)]) parts << QCoreApplication::translate("frmCoach", "%n inaccuracies", nullptr, n);
    if (const int n = counts[std::size_t(ReviewMark::Best)]) parts << QCoreApplication::translate("frmCoach", "%n as good as the best", nullptr, n);
    // The separator is the translators' too: French spaces it otherwise.
    return parts.join(QCoreApplication::translate("frmCoach", ", "));
}

std::pair<QString, QString> WayTo(SpotId ball, SpotId spot) {
    if (ball == kNoSpot)
        return {QCoreApplication::translate("frmCoach", "start"), QString::number(CircleNumber(spot))};
    if (const Move* move = Board::Get().FindLink(ball, spot)) {
        const DirectionKey& key = KeyOf(move->direction);
        return {QCoreApplication::translate("Spoken", key.directionName),
                QCoreApplication::translate("Spoken", key.keyName)};
    }
    return {};
}

namespace {

QString Sentence(const ReviewedChoice& d, bool unbroken) {
    const ReviewMark mark = MarkOf(d);
    const auto name = [&](const QString& text) { return unbroken ? Whole(text) : text; };
    const QString roll = QString::number(d.roll), cost = FormatScore(d.cost);
    if (IsStart(d)) {
        const QString made = QString::number(CircleNumber(d.made)), best = QString::number(CircleNumber(d.best));
        switch (mark) {
            case ReviewMark::Best:
                return (d.made == d.best ? QCoreApplication::translate("frmCoach", "Roll %1: start circle %2, the best choice.")
                                         : QCoreApplication::translate("frmCoach", "Roll %1: start circle %2, as good as the best choice."))
                    .arg(roll, made);
            case ReviewMark::Inaccuracy:
                return QCoreApplication::translate("frmCoach", "Roll %1: start circle %2 instead of %3, an inaccuracy costing %4.").arg(roll, made, best, cost);
            case ReviewMark::Mistake:
                return QCoreApplication::translate("frmCoach", "Roll %1: start circle %2 instead of %3, a mistake costing %4.").arg(roll, made, best, cost);
            case ReviewMark::Blunder:
                return QCoreApplication::translate("frmCoach", "Roll %1: start circle %2 instead of %3, a blunder costing %4.").arg(roll, made, best, cost);
        }
        return {};
    }
    const auto [madeDirection, madeKeyName] = WayTo(d.before.positionSpot, d.made);
    const auto [bestDirection, bestKeyName] = WayTo(d.before.positionSpot, d.best);
    const QString madeWay = name(madeDirection), madeKey = name(madeKeyName), made = name(SpotName(d.made));
    const QString bestWay = name(bestDirection), bestKey = name(bestKeyName), best = name(SpotName(d.best));
    switch (mark) {
        case ReviewMark::Best:
            return (d.made == d.best ? QCoreApplication::translate("frmCoach", "Roll %1: %2 (%3) to %4, the best choice.")
                                     : QCoreApplication::translate("frmCoach", "Roll %1: %2 (%3) to %4, as good as the best choice."))
                .arg(roll, madeWay, madeKey, made);
        case ReviewMark::Inaccuracy:
            return QCoreApplication::translate("frmCoach", "Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, an inaccuracy costing %8.")
                .arg(roll, madeWay, madeKey, made, bestWay, bestKey, best, cost);
        case ReviewMark::Mistake:
            return QCoreApplication::translate("frmCoach", "Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a mistake costing %8.")
                .arg(roll, madeWay, madeKey, made, bestWay, bestKey, best, cost);
        case ReviewMark::Blunder:
            return QCoreApplication::translate("frmCoach", "Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a blunder costing %8.")
                .arg(roll, madeWay, madeKey, made, bestWay, bestKey, best, cost);
    }
    return {};
}

} // namespace

QString ReviewLine(const ReviewedChoice& d, bool unbroken) {
    // Shown, no number is left alone at the start of a line either.
    return unbroken ? NumbersKeptWithTheirWord(Sentence(d, true)) : Sentence(d, false);
}

ReviewedChoice WithChoice(const ReviewedChoice& decision, SpotId spot) {
    ReviewedChoice tried = decision;
    tried.made = spot;
    const auto choice = std::find_if(decision.choices.begin(), decision.choices.end(),
                                     [&](const CoachChoice& c) { return c.spot == spot; });
    tried.cost = choice == decision.choices.end() ? 0 : choice->cost;
    tried.asGood = choice == decision.choices.end() || choice->asGood;
    return tried;
}

} // namespace marvolt
