#pragma once
// What one input did, as the rules saw it: refused and why, a roll, a start, a move,
// the end of a ball and of the game. Game returns one from every input, so whoever
// shows, speaks or reviews a game reads what happened instead of working it out
// again from two states.
#include <cstdint>

#include "board.h"
#include "message.h"

namespace marvolt {

// Why an input did nothing; for a roll, why its throw is to be rolled again.
enum class Refusal : std::uint8_t {
    None,
    GameOver,             // the game is over
    RollFirst,            // the dice are to be rolled first
    NoSpot,               // no spot there: past the board's edge
    Visited,              // a ball has been on that spot
    NotOffered,           // the spot takes no click now (a start circle once the ball is out)
    NoLink,               // no link leads from the ball's spot to that spot
    NotPermitted,         // the throw permits no move that way; `numbers` would
    NoDieShows,           // neither die shows the start circle's number
    DoubleOnYellowStart,  // the blue ball's double names the yellow ball's start circle
};

// How a ball's play ended.
enum class BallEnd : std::uint8_t {
    None,
    Bottom,   // it entered a bottom spot
    Stuck,    // no free spot lies next to it
    NoWayOn,  // the blue ball's start circle has no free spot below it
};

// The rating of a final score, from the lowest up; each has its message.
enum class Rating : std::uint8_t { None, HaveAnotherGo, NotBad, VeryGood, Excellent };
Rating RatingOf(int finalScore);
const char* RatingText(Rating rating);
MessageId RatingMessage(Rating rating);

struct Outcome {
    enum class Kind : std::uint8_t {
        Ignored,  // nothing took the input (Roll or the target is off): no beep, no change
        Refused,  // a click's own test refused it, with a beep; `refusal` says why
        Rolled,   // the dice were thrown
        Started,  // a ball was put on a start circle
        Moved,    // the ball moved
    };
    Kind kind = Kind::Ignored;
    Refusal refusal = Refusal::None;  // Ignored and Refused; Rolled: DoubleOnYellowStart or None
    bool blue = false;                // the ball in play when the input came
    SpotId from = kNoSpot;            // the ball's spot before it (kNoSpot: no ball on the board)
    SpotId to = kNoSpot;              // the spot clicked, entered or started on
    Direction direction = Direction::N;  // Moved, and a refused click on a linked spot
    GroupNumbers numbers{};           // NotPermitted: the two numbers that permit `direction`
    std::uint8_t die1 = 0, die2 = 0;  // Rolled: the faces
    bool noMoves = false;             // Rolled: nothing can be moved to; roll again
    std::int16_t points = 0;          // the change of the score, bonuses included
    Section completed = Section::None;  // the section this move completed
    std::int16_t sectionBonus = 0;      // and its bonus
    BallEnd ballEnd = BallEnd::None;
    std::int16_t ballBonus = 0;       // the ended ball's section bonus
    bool gameOver = false;
    std::int16_t finalScore = 0;
    Rating rating = Rating::None;

    bool Acted() const { return kind == Kind::Rolled || kind == Kind::Started || kind == Kind::Moved; }
    bool operator==(const Outcome&) const = default;
};

} // namespace marvolt
