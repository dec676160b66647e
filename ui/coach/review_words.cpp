/*
 * Turns review data into marks, colours and translated sentences. MarkOf() decides a decision's
 * mark, and the counts and sentences here all go through it, so they agree with each other.
 * ReviewLine() joins what was chosen (Sentence()) with why it was worse (ReasonSaid()). Text for
 * the screen gets non-breaking spaces, while spoken text keeps ordinary ones. WithChoice() makes
 * the decision that would have come of another choice, which the same functions can then put into
 * words.
 */
#include "ui/coach/review_words.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

#include "ui/access/spoken.h"
#include "ui/board/direction_keys.h"
#include "ui/coach/hint_marks.h"

namespace marvolt {

namespace {

// A name kept whole on its line: its spaces become non-breaking ones, but after a
// comma, where a long name may break ("100 section top left, / spot 3").
QString Whole(QString name) {
    // One character replaces another, so the length and the loop's limit stay the same.
    for (qsizetype i = 0; i < name.size(); ++i)
        if (name[i] == QLatin1Char(' ') && (i == 0 || name[i - 1] != QLatin1Char(','))) name[i] = QChar(0x00A0);
    return name;
}

// A position without a spot for the ball means that the choice was a start circle.
bool IsStart(const ReviewedChoice& d) { return d.before.positionSpot == kNoSpot; }
// Circles are counted from 1 along the row: a spot in column 0 is circle 1.
int CircleNumber(SpotId spot) { return spot % kColumns + 1; }

} // namespace

// Choosing the best spot itself is Best whatever cost is recorded; another choice is judged by its
// cost and by whether it counts as good as the best.
ReviewMark MarkOf(const ReviewedChoice& decision) {
    return decision.made == decision.best ? ReviewMark::Best : hint::MarkOf(decision.cost, decision.asGood);
}

double LowestCostOf(ReviewMark mark) {
    // Without a default case, a compiler can warn when a mark is added and not handled. The return
    // after the switch serves a value outside the enum.
    switch (mark) {
        case ReviewMark::Best: return 0;
        case ReviewMark::Inaccuracy: return hint::kInaccuracyCost;
        case ReviewMark::Mistake: return hint::kMistakeCost;
        case ReviewMark::Blunder: return hint::kBlunderCost;
    }
    return 0;
}

// The colours are indexed by the mark's number, so their order must follow the enum's.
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
            // The best mark's own lowest cost is 0, which would say nothing, so its legend gives
            // the limit where the next mark begins.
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

// Ties a number to the word before it: in "costing 4 in all" only the space before the 4 becomes
// non-breaking. The loop looks one character ahead and so stops one short of the end; an empty
// text passes through.
QString NumbersKeptWithTheirWord(QString text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && text[i + 1].isDigit()) text[i] = QChar(0x00A0);
    return text;
}

// Counts each mark and writes the worst first, leaving out those that do not occur: one blunder,
// no mistakes, two inaccuracies and five best choices give three parts. Without decisions the list
// is empty, and so is the text of MarkCounts(). The %n form lets a translation choose its plural.
QStringList MarkCountParts(const CoachReview& review) {
    std::array<int, kReviewMarks> counts{};
    for (const ReviewedChoice& d : review.decisions) ++counts[std::size_t(MarkOf(d))];
    QStringList parts;
    if (const int n = counts[std::size_t(ReviewMark::Blunder)]) parts << QCoreApplication::translate("frmCoach", "%n blunders", nullptr, n);
    if (const int n = counts[std::size_t(ReviewMark::Mistake)]) parts << QCoreApplication::translate("frmCoach", "%n mistakes", nullptr, n);
    if (const int n = counts[std::size_t(ReviewMark::Inaccuracy)]) parts << QCoreApplication::translate("frmCoach", "%n inaccuracies", nullptr, n);
    if (const int n = counts[std::size_t(ReviewMark::Best)]) parts << QCoreApplication::translate("frmCoach", "%n as good as the best", nullptr, n);
    return parts;
}

// The separator is the translators' too: French spaces it otherwise.
QString CountSeparator() { return QCoreApplication::translate("frmCoach", ", "); }

QString MarkCounts(const CoachReview& review) { return MarkCountParts(review).join(CountSeparator()); }

// The short form, for a column of the games list; SkillSaid() writes the whole sentence.
QString SkillBandName(hint::SkillBand band) {
    switch (band) {
        case hint::SkillBand::Coach: return QCoreApplication::translate("frmCoach", "like the coach");
        case hint::SkillBand::TableGreedy: return QCoreApplication::translate("frmCoach", "like the table player");
        case hint::SkillBand::Greedy: return QCoreApplication::translate("frmCoach", "like a greedy player");
        case hint::SkillBand::Random: return QCoreApplication::translate("frmCoach", "like a random player");
    }
    return {};
}

// Writes the band with the range of costs it covers. Bands are numbered from the strongest, and
// each begins where the one before it ends, so the lower limit is the upper limit of band i - 1:
// band 1 runs from the limit of band 0 to its own.
QString SkillSaid(const CoachReview& review) {
    const hint::SkillBand band = hint::BandOf(review.cost);
    const int i = static_cast<int>(band);
    // The first band has none before it; its sentence uses only the upper limit.
    const QString low = i == 0 ? QString() : FormatScore(hint::UpperLimitOf(hint::SkillBand(i - 1)));
    // The weakest band has no upper limit to write.
    const QString high = band == hint::SkillBand::Random ? QString() : FormatScore(hint::UpperLimitOf(band));
    switch (band) {
        case hint::SkillBand::Coach:
            return QCoreApplication::translate("frmCoach", "Skill: like the coach, whose choices cost under %1 in all.").arg(high);
        case hint::SkillBand::TableGreedy:
            return QCoreApplication::translate("frmCoach", "Skill: like the table player, who takes what the coach's value table rates best at a glance, "
                                                           "with choices costing %1 to %2 in all.").arg(low, high);
        case hint::SkillBand::Greedy:
            return QCoreApplication::translate("frmCoach", "Skill: like a greedy player, who takes the most points now, "
                                                           "with choices costing %1 to %2 in all.").arg(low, high);
        case hint::SkillBand::Random:
            return QCoreApplication::translate("frmCoach", "Skill: like a random player, with choices costing %1 or more in all.").arg(low);
    }
    return {};
}

namespace {

// "100 section top left", "100 section top left and 400 section top right".
QString SectionsNamed(std::uint8_t sections) {
    // Bit i of the mask stands for section i, so a mask of 5 (binary 101) names sections 0 and 2.
    // The shift binds tighter than the &, which makes the test (sections >> i) & 1.
    QStringList names;
    for (int i = 0; i < kSections; ++i)
        if (sections >> i & 1u) names << SectionName(static_cast<Section>(i));
    // value(0) gives an empty string for an empty list, where an index would be out of range.
    if (names.size() < 2) return names.value(0);
    // The last name is taken off, the rest are joined by commas and the two halves by "and": three
    // names read "A, B and C".
    const QString last = names.takeLast();
    return QCoreApplication::translate("Spoken", "%1 and %2").arg(names.join(QCoreApplication::translate("frmCoach", ", ")), last);
}

// What the ball that chose (or the blue ball) can no longer reach: its sections, and its
// best bottom spot against the best's.
QStringList CutOffSaid(const hint::Reason& r, bool blue) {
    // Two independent facts, each a sentence of its own when present: sections out of reach, and a
    // worse bottom spot. The result can therefore hold none, one or both.
    QStringList said;
    const QString points = QString::number(r.points), other = QString::number(r.otherPoints);
    if (r.sections)
        said << (blue ? QCoreApplication::translate("frmCoach", "It cuts the blue ball off from sections it can reach after the best: %1.")
                      : QCoreApplication::translate("frmCoach", "From there the ball can no longer reach sections it can reach after the best: %1."))
                    .arg(SectionsNamed(r.sections));
    // otherSpot is the bottom spot still reachable after the best; without one there is nothing to
    // compare. With it, a missing `spot` means that the choice leaves no bottom spot at all, which
    // needs another sentence than a lower one.
    if (r.otherSpot != kNoSpot) {
        if (r.spot == kNoSpot)
            said << (blue ? QCoreApplication::translate("frmCoach", "It leaves the blue ball no bottom spot to reach, against one worth %1 after the best.")
                          : QCoreApplication::translate("frmCoach", "From there the ball can reach no bottom spot, against one worth %1 after the best."))
                        .arg(other);
        else
            said << (blue ? QCoreApplication::translate("frmCoach", "The best bottom spot left to the blue ball is worth %1, against %2 after the best.")
                          : QCoreApplication::translate("frmCoach", "The best bottom spot the ball can still reach is worth %1, against %2 after the best."))
                        .arg(points, other);
    }
    return said;
}

} // namespace

// The kind decides which of the reason's fields are read and what they mean. As a rule `points`
// belongs to the choice made and `otherPoints` to the best. None gives an empty text, which
// ReviewLine() leaves out.
QString ReasonSaid(const hint::Reason& r) {
    using hint::ReasonKind;
    const QString points = QString::number(r.points), other = QString::number(r.otherPoints);
    switch (r.kind) {
        case ReasonKind::None:
            return {};
        // Points other than 0 for the best mean that it ends the ball too, so the two are
        // compared. At 0 the best plays on, and the sentence gives the score reached, as a final
        // one if the game is over.
        case ReasonKind::EndsBall:
            if (r.otherPoints != 0)
                return QCoreApplication::translate("frmCoach", "It ends the ball for %1 points, where the best ends it for %2.").arg(points, other);
            return (r.gameOver ? QCoreApplication::translate("frmCoach", "It ends the game at once, for %1 points and a final score of %2, where the best plays on.")
                               : QCoreApplication::translate("frmCoach", "It ends the ball at once, for %1 points and a score of %2, where the best plays on."))
                .arg(points, QString::number(r.score));
        case ReasonKind::LowerBottom:
            return QCoreApplication::translate("frmCoach", "It takes a bottom spot worth %1, where the best keeps one worth %2 within reach.").arg(points, other);
        case ReasonKind::NoBottom:
            return QCoreApplication::translate("frmCoach", "From there the ball can reach no bottom spot, where after the best it can still end on one worth %1.").arg(other);
        // Without a spot, no single one is to blame and the sentence speaks of the path instead.
        // `doubled` changes only the wording: the points are written as they come and not
        // multiplied here.
        case ReasonKind::BonusLost:
            if (r.spot == kNoSpot)
                return (r.doubled ? QCoreApplication::translate("frmCoach", "It leaves the %1 unfinished for good, as no path takes in all its free spots: its double bonus of %2 is lost, which the best can still earn.")
                                  : QCoreApplication::translate("frmCoach", "It leaves the %1 unfinished for good, as no path takes in all its free spots: its bonus of %2 is lost, which the best can still earn."))
                    .arg(SectionName(r.section), points);
            return (r.doubled ? QCoreApplication::translate("frmCoach", "It leaves the %1 unfinished for good, as no ball can reach %2 any more: its double bonus of %3 is lost, which the best can still earn.")
                              : QCoreApplication::translate("frmCoach", "It leaves the %1 unfinished for good, as no ball can reach %2 any more: its bonus of %3 is lost, which the best can still earn."))
                .arg(SectionName(r.section), SpotName(r.spot), points);
        case ReasonKind::BonusOrBottom:
            return (r.doubled ? QCoreApplication::translate("frmCoach", "From there the ball can finish the %1 for its double bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both.")
                              : QCoreApplication::translate("frmCoach", "From there the ball can finish the %1 for its bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both."))
                .arg(SectionName(r.section), points);
        // The same two cases as for a lost bonus: no path through all the free spots, or one spot
        // that can no longer be reached.
        case ReasonKind::DeadSection:
            if (r.spot == kNoSpot)
                return QCoreApplication::translate("frmCoach", "It enters the %1, which can no longer be finished, as no path takes in all its free spots.").arg(SectionName(r.section));
            return QCoreApplication::translate("frmCoach", "It enters the %1, which can no longer be finished, as no ball can reach %2 any more.")
                .arg(SectionName(r.section), SpotName(r.spot));
        case ReasonKind::PathGivenUp:
            return CutOffSaid(r, false).join(QLatin1Char(' '));
        case ReasonKind::BlueCutOff:
            return CutOffSaid(r, true).join(QLatin1Char(' '));
        case ReasonKind::StartGivenUp:
            return QCoreApplication::translate("frmCoach", "It leaves the blue ball's start circle %1 with no free spot below it, which the best keeps open.")
                .arg(r.spot % kColumns + 1);
        case ReasonKind::FewerPoints:
            // The best's points come first in this sentence, so the arguments stand the other way
            // round than elsewhere.
            return QCoreApplication::translate("frmCoach", "The best earns more at once: %1 points against %2.").arg(other, points);
        case ReasonKind::FurtherDown:
            return QCoreApplication::translate("frmCoach", "It takes the ball further down the board than the best.");
        case ReasonKind::FewerWays:
            // The number of ways goes in as %n, which picks the plural form, so only the best's
            // count is left for arg() to fill in.
            return QCoreApplication::translate("frmCoach", "It leaves the ball %n free way on, against %1 after the best.", nullptr, r.points).arg(other);
        case ReasonKind::Chances:
            return QCoreApplication::translate("frmCoach", "No single fact tells it from the best: the difference comes from the chances further on.");
    }
    return {};
}

// Returns the direction and the key that goes with it. A ball not yet on the board has "start" and
// the circle's number instead; two spots without a link between them give two empty strings.
std::pair<QString, QString> WayTo(SpotId ball, SpotId spot) {
    if (ball == kNoSpot)
        return {QCoreApplication::translate("frmCoach", "start"), QString::number(CircleNumber(spot))};
    if (const Move* move = Board::Get().FindLink(ball, spot)) {
        // The names in the key table are source texts, translated only here under the context
        // "Spoken".
        const DirectionKey& key = KeyOf(move->direction);
        return {QCoreApplication::translate("Spoken", key.directionName),
                QCoreApplication::translate("Spoken", key.keyName)};
    }
    return {};
}

namespace {

// Writes one sentence for each mark, in whole templates rather than assembled pieces, so that a
// translation is free to order the words its own way.
QString Sentence(const ReviewedChoice& d, bool unbroken) {
    const ReviewMark mark = MarkOf(d);
    // Applied to each name before it goes into the sentence, so that the sentence itself can still
    // break between them.
    const auto name = [&](const QString& text) { return unbroken ? Whole(text) : text; };
    const QString roll = QString::number(d.roll), cost = FormatScore(d.cost);
    // A start has no direction or key to tell, only circle numbers, hence a set of sentences of
    // its own.
    if (IsStart(d)) {
        const QString made = QString::number(CircleNumber(d.made)), best = QString::number(CircleNumber(d.best));
        switch (mark) {
            // The mark is also given to a choice other than the best that costs next to nothing,
            // and the wording keeps the two apart.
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
    // Both ways start from the position before the choice, so they can be compared directly.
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
            // All eight values go into one arg() call, which fills the places in a single pass: a
            // text put in is not searched for place markers again.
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

// One line of the list: the sentence, then the reason if there is one. `unbroken` is for the text
// shown; without it the spaces stay ordinary, for a screen reader.
QString ReviewLine(const ReviewedChoice& d, bool unbroken) {
    QString line = Sentence(d, unbroken);
    if (const QString why = ReasonSaid(d.reason); !why.isEmpty()) line += QLatin1Char(' ') + why;
    // Shown, no number is left alone at the start of a line either.
    return unbroken ? NumbersKeptWithTheirWord(line) : line;
}

// The same decision as if `spot` had been chosen: the position, the roll, the best and the list of
// choices stay, while the choice made, its cost, its mark and its reason follow the spot. If the
// choices put spot B at a cost of 3, the result has B as made and 3 as its cost. Another spot than
// the one made is explained only when its cost calls for a reason and it is not the best itself;
// otherwise its reason is empty.
ReviewedChoice WithChoice(const ReviewedChoice& decision, SpotId spot) {
    ReviewedChoice tried = decision;
    tried.made = spot;
    const auto choice = std::find_if(decision.choices.begin(), decision.choices.end(),
                                     [&](const CoachChoice& c) { return c.spot == spot; });
    // A spot that is not among the choices counts as costing nothing and as good as the best, so
    // MarkOf() has no cost to hold against it.
    tried.cost = choice == decision.choices.end() ? 0 : choice->cost;
    tried.asGood = choice == decision.choices.end() || choice->asGood;
    // The choice made keeps the review's reason; another is explained as the review
    // explains a costly choice.
    if (spot != decision.made)
        tried.reason = hint::NeedsReason(tried.cost, tried.asGood) && spot != decision.best
                           ? hint::Explain(hint::CompactGame::From(decision.before), spot, decision.best)
                           : hint::Reason{};
    return tried;
}

} // namespace marvolt
