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

// The marks a decision gets from its cost, the best first.
enum class ReviewMark { Best, Inaccuracy, Mistake, Blunder };
inline constexpr int kReviewMarks = 4;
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

// The direction and key of choice `spot` from the ball's spot `ball` ("south-east",
// "Page Down"); a start circle's (ball kNoSpot) is "start" and its number.
std::pair<QString, QString> WayTo(SpotId ball, SpotId spot);

// "Roll 7: south-east (Page Down) to Dot 23 instead of south (Down) to Dot 27, a
// mistake costing 470." Shown `unbroken`, a line breaks only between the names (and
// after a name's comma), never inside one.
QString ReviewLine(const ReviewedChoice& decision, bool unbroken = false);

// The decision as it would have been with `spot` chosen in its place: its cost and
// mark from the position's choices.
ReviewedChoice WithChoice(const ReviewedChoice& decision, SpotId spot);

} // namespace marvolt
