#pragma once
// The rules again, in a small flat value built for playing thousands of games in
// the time of one click: the hint plays its rollouts here. It keeps only what
// decides the rest of a game (whose colour each spot has, the section counters,
// the score, the ball, the position, the dice and where in the turn the game
// stands) and none of the window's texts. A lockstep test plays it beside Game
// and checks that From(game.state()) equals it after every event.
#include <array>
#include <cstdint>

#include "game/board.h"
#include "game/game_state.h"

namespace marvolt::hint {

using marvolt::IsChoice;
using marvolt::Phase;

// The spots a click accepts: at most eight, in board order.
struct ChoiceList {
    std::array<SpotId, kDirections> spot{};
    int count = 0;
    const SpotId* begin() const { return spot.data(); }
    const SpotId* end() const { return spot.data() + count; }
};

enum class Ball : std::uint8_t { Free = 0, Yellow = 1, Blue = 2 };

struct CompactGame {
    std::array<Ball, kSpots> colour{};          // who visited each spot
    std::array<std::uint8_t, kSections> filled{};
    std::uint8_t yellowSections = 0, blueSections = 0;  // bit s: the ball entered section s
    std::int16_t score = 0;
    SpotId position = kNoSpot;                  // kNoSpot before a ball's start
    bool blue = false;                          // the ball in play
    Phase phase = Phase::YellowStartRoll;
    std::uint8_t die1 = 0, die2 = 0;            // the last roll; 0 before the first
    // Bit d set: the spot next to the position in direction d is free. Kept with the
    // position, so a roll and the stuck test read one byte instead of the board.
    std::uint8_t ways = 0;

    bool operator==(const CompactGame&) const = default;

    // The compact form of a game's state.
    static CompactGame From(const GameState& s);

    // The roll with these faces (1..6). Only in a Roll phase.
    void Roll(int d1, int d2);
    // The spots a click accepts now; empty outside a choice phase.
    ChoiceList Choices() const;
    // A click on one of Choices(). Only in a choice phase.
    void Choose(SpotId spot);

    // The `ways` of a position on these colours.
    static std::uint8_t WaysFrom(SpotId position, const std::array<Ball, kSpots>& colour);

private:
    void Enter(SpotId spot);
    void EndBall();
};

// Plays `game` to its end: `dice.ThrowDice()` throws every roll, `choose(game)` picks
// the spot of every choice. The final score.
template <class Dice, class Choose>
int PlayToEnd(CompactGame& game, Dice& dice, Choose&& choose) {
    while (game.phase != Phase::Over) {
        if (IsChoice(game.phase)) {
            game.Choose(choose(static_cast<const CompactGame&>(game)));
        } else {
            const auto t = dice.ThrowDice();
            game.Roll(t.die1, t.die2);
        }
    }
    return game.score;
}

} // namespace marvolt::hint
