#pragma once
// What the Coach window shows, as plain values: the ranked choices of a position,
// the 36 throws before a roll, the game's course so far and the review at the end.
// The window draws only these, so it knows nothing of how the coach found them.
#include <array>
#include <vector>

#include "game/board.h"
#include "game/game_state.h"
#include "hint/reasons.h"

namespace marvolt {

// One choice at a position, as the coach rates it.
struct CoachChoice {
    SpotId spot = kNoSpot;
    double expected = 0;  // the expected final score after it
    double cost = 0;      // the best choice's expected score minus this one's
    bool asGood = false;  // the cost is within the estimate's noise
    bool operator==(const CoachChoice&) const = default;
};

// One of the 36 throws before a roll.
struct CoachThrow {
    bool noMove = false;  // it offers nothing: the player rolls again
    double expected = 0;  // the expected final score after its best answer
    bool operator==(const CoachThrow&) const = default;
};

// A point of the game's course: before a roll.
struct CoursePoint {
    double expected = 0;  // the expected final score from there
    int score = 0;        // the score so far
    int roll = 0;         // the roll it comes before, counted from 1
    bool operator==(const CoursePoint&) const = default;
};

// A decision of the finished game.
struct ReviewedChoice {
    GameState before;     // the position it was made in
    SpotId made = kNoSpot, best = kNoSpot;
    double cost = 0;
    bool asGood = false;
    int roll = 0;         // the roll it answered, counted from 1
    // Every choice the position offered as the coach rated it, best first: what a
    // second try at the decision is measured by.
    std::vector<CoachChoice> choices;
    // Why the choice made costs so much: kind None unless it is costly.
    hint::Reason reason;
    bool operator==(const ReviewedChoice&) const = default;
};

struct CoachReview {
    // The roll the coach came on at (1: it saw the whole game) and the score by then.
    int fromRoll = 1;
    int startScore = 0;
    double start = 0;     // the expected final score where the coach came on
    int final = 0;
    double luck = 0;      // what the dice gave (or took, below 0)
    double cost = 0;      // what the choices cost
    std::vector<ReviewedChoice> decisions;  // in play order
    bool over = false;    // the game reached "Game over"; else it was left, or goes on
    bool operator==(const CoachReview&) const = default;
};

struct CoachView {
    enum class Stage { Waiting, Choice, BeforeRoll, Review };
    Stage stage = Stage::Waiting;  // Waiting: nothing analysed yet, or rolling
    // At a choice: the ball's spot (none at a start) and the choices, best first.
    SpotId position = kNoSpot;
    std::vector<CoachChoice> choices;
    // Before a roll: the expected final score from here and the throw (a, b) at
    // (a - 1) * 6 + (b - 1), with the chance that a throw offers nothing.
    double expected = 0;
    std::array<CoachThrow, 36> throws{};
    double noMoveChance = 0;
    // Throughout: the expected final score before each roll, with the score then.
    std::vector<CoursePoint> course;
    // At "Game over".
    CoachReview review;
    // The reviews of the program run's games that the coach saw, in play order, the
    // game in play last (so far as it is played).
    std::vector<CoachReview> games;
    bool operator==(const CoachView&) const = default;
};

} // namespace marvolt
