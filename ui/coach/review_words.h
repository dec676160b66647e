#pragma once
// What the review says of a decision, in the player's language: its mark, and the line
// that names the choice made as the board shows it (a direction and its key, or a start
// circle's number) with the spot's name second, against the best where they differ.
// Each line is one whole sentence for the translators; a second try says its choice
// in the same words.
#include <QColor>
#include <QString>

#include <utility>

#include "ui/coach/coach_view.h"

namespace marvolt {

// The marks a decision gets from its cost, the best first (the coach's own).
using ReviewMark = hint::Mark;
inline constexpr int kReviewMarks = hint::kMarks;
ReviewMark MarkOf(const ReviewedChoice& decision);
// The smallest cost of a mark past Best.
double LowestCostOf(ReviewMark mark);

QColor MarkColour(ReviewMark mark);
// "Mistake: 300 or more": the mark's name and its limit, for the legend.
QString MarkLegend(ReviewMark mark);
// The text with no line break before a number: "300" stays with "Mistake:".
QString NumbersKeptWithTheirWord(QString text);
// "2 blunders, 1 mistake, 31 as good as the best": the review's decisions by mark,
// the worst first, leaving out the marks no decision has.
QString MarkCounts(const CoachReview& review);
// The same counts one by one, and what joins them.
QStringList MarkCountParts(const CoachReview& review);
QString CountSeparator();

// The skill figure of a whole game (what its choices cost in all) named by the
// reference player whose band it falls in, with the band's limits: "Skill: like the
// coach (a cost under 780 in all)."
QString SkillSaid(const CoachReview& review);
// The band's short name, for the list of games: "like the coach".
QString SkillBandName(hint::SkillBand band);

// Why a costly choice costs what it does, in one or two sentences; empty for a reason
// of kind None.
QString ReasonSaid(const hint::Reason& reason);

// The direction and key of choice `spot` from the ball's spot `ball` ("south-east",
// "Page Down"); a start circle's (ball kNoSpot) is "start" and its number.
std::pair<QString, QString> WayTo(SpotId ball, SpotId spot);

// "Roll 7: south-east (Page Down) to Dot 23 instead of south (Down) to Dot 27, a
// mistake costing 470.", and for a costly one its reason after it. Shown `unbroken`,
// a line breaks only between the names (and after a name's comma), never inside one.
QString ReviewLine(const ReviewedChoice& decision, bool unbroken = false);

// The decision as it would have been with `spot` chosen in its place: its cost and
// mark from the position's choices, and its reason from the position's facts.
ReviewedChoice WithChoice(const ReviewedChoice& decision, SpotId spot);

} // namespace marvolt
