#pragma once
// Where a hint's marks go on the main window (ui/board/hint_paint.h paints them): a
// ring around the best spot, the expected final score of each choice in small print
// beside its spot, and one line at the foot of the left half. Every mark keeps clear
// of the design's texts (the section values, the top circles' numbers, the bottom
// row's points, the compass numbers, the message lines and buttons) and of the spot
// circles, so nothing the game shows is hidden; the marks go with the player's next
// action. And what a screen reader hears of a hint.
#include <QRectF>
#include <QString>

#include "game/game_state.h"
#include "hint/search.h"
#include "ui/board/hint_paint.h"

namespace marvolt {

// "7130": a score rounded to tens, written as the score box and the rules' messages
// write numbers, without grouping, in every language.
QString FormatScore(double score);

// The ring, and each choice's expected score beside its spot where it covers nothing
// and stands nearer its own spot than any other; the line at the foot.
HintPlacement PlaceHint(const hint::Hint& hint);
// The text of the line at the foot of the left half.
QString HintSummary(const hint::Hint& hint);
// Whether the spot's centre is nearer to the box than any other spot's, so a number in
// the box reads as that spot's.
bool NearestToItsSpot(const QRectF& box, SpotId spot);

// What a screen reader says of a hint: "Best: Dot 23, south-east, expected 7,100;
// Dot 24, expected 6,400", the best first; before a roll, the expected final score.
QString HintSpeech(const hint::Hint& hint, const GameState& state);

} // namespace marvolt
