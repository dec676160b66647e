#pragma once
// The coach's search: one-ply Monte Carlo. Every choice of the position is played,
// then the game is finished many times by a player greedy on the learned value table
// (hint/value_table.h), and each choice is worth the mean final score of its games.
// Rollout k of every choice throws the same dice (common random numbers), so luck
// does not blur the comparison, and a choice that is clearly behind the leader stops
// being played. The rollouts' player is weaker than the coach, so their mean is
// mapped by a line per stage (fitted by bench/coach_fit_map on the coach's own games)
// into the expected final score of a player who follows the coach. The choices of a
// position all go through one line, the one of the leader's stage: their order stays
// that of the rollouts, and what a choice costs against the best is on the same scale
// as the values, so after a costly choice the value from there is lower by the cost.
// The line's slope is below 1 because a player who follows the coach wins back part
// of what a weaker choice lost, of a difference as much as of a level.
//
// Before a roll the coach takes each of the 21 distinct throws and searches the choice
// it offers exactly as it would search that choice after the roll (the two orders of
// a throw are one search), so the map of the throws and the list after the roll show
// the same numbers; a throw that offers nothing leaves the position as it is. The
// expected final score from here is the mean over the throws that offer a move,
// which is the mean over all 36 when a throw without a move is worth the position.
//
// The search is seeded from the position: the same position and the same number
// of rounds give the same hint, on any number of threads. Rounds are played until
// the budget is spent; the deadline drops the round it cuts short (never the first),
// so every choice keeps the rollouts of the same whole rounds. Before a roll each
// throw's choice has the whole budget, as it would after the roll.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "hint/compact_game.h"

namespace marvolt::hint {

struct Budget {
    std::chrono::nanoseconds time{0};  // the deadline; 0: no limit
    std::int64_t rollouts = 0;         // stop at the first round's end after this many; 0: no limit
    int threads = 1;                   // worker threads, 1 to 4
};

// What the game ships with: enough rollouts to tell the choices apart, and a deadline
// that a slow or busy machine meets with fewer.
Budget ShippedBudget(int threads);

struct ChoiceValue {
    SpotId spot = kNoSpot;
    // The expected final score of a player who takes this choice and follows the
    // coach from then on; exact for a choice that ends the game.
    double expected = 0;
    // The best choice's expected minus this one's: 0 for the best, never negative. What
    // a player who takes this choice and then follows the coach loses by it.
    double cost = 0;
    // The standard error of `cost`, from the paired rollouts of the two choices (through
    // the same line as the values); 0 for the best and where both values are exact.
    double noise = 0;
    // The cost is within twice its noise: the rollouts cannot tell this choice from the best.
    bool withinNoise = true;
    std::int64_t rollouts = 0;  // fewer than the best's when it fell clearly behind
    double rolloutMean = 0;     // the mean final score of its rollouts, before the calibration
};

// One of the 36 throws before a roll, as (die1, die2) with die1, die2 in 1..6.
struct ThrowValue {
    int die1 = 0, die2 = 0;
    bool noMove = false;      // the throw offers nothing: the position stays as it is
    SpotId answer = kNoSpot;  // the best choice the throw offers; kNoSpot when noMove
    // The expected final score after `answer`; for a throw that offers nothing, the
    // expected final score from here (the player simply rolls again).
    double expected = 0;
    // The choices the throw offers, as the search of the choice after the throw values
    // them (board order); empty when noMove. The two orders of a throw share them.
    std::vector<ChoiceValue> choices;
};

struct Hint {
    bool atChoice = false;             // a choice: choices and best; else before a roll: throws
    std::vector<ChoiceValue> choices;  // in board order, as Choices() lists them
    SpotId best = kNoSpot;
    // At a choice the best choice's value; before a roll the expected final score from
    // here, which is the mean of throws[].expected.
    double expected = 0;
    // Before a roll only: throw (a, b) at index (a - 1) * 6 + (b - 1).
    std::array<ThrowValue, 36> throws{};
    double noMoveChance = 0;           // before a roll: the share of the 36 throws that offer nothing
    std::int64_t rollouts = 0;
    int rounds = 0;
    bool cancelled = false;            // stopped by `cancel`; the values are incomplete
    bool outOfTime = false;            // stopped by the time budget before the rollouts
};

// The hint for a position; nothing when the game is over. `cancel` may be set from
// another thread: the search then returns soon with `cancelled`.
std::optional<Hint> Search(const CompactGame& game, const Budget& budget,
                           const std::atomic<bool>* cancel = nullptr);

// The hint of the choice that the throw (die1, die2) leads to, taken from the search
// before the roll: the same values the map showed for the throw, without a search of
// its own. Nothing when the throw offers no move, the search was cancelled or it
// holds no choices for the throw.
std::optional<Hint> AnswerOf(const Hint& beforeRoll, int die1, int die2);

// The four stages of a game, as the calibration tells them apart: the ball that
// chooses, and whether the chosen spot lies on rows 0 to 6 or lower.
constexpr int kStages = 4;
constexpr int StageOf(const CompactGame& before, SpotId chosen) {
    return (before.blue ? 2 : 0) + (chosen / kColumns >= 7 ? 1 : 0);
}
inline const char* StageName(int stage) {
    constexpr const char* kNames[kStages] = {"yellow ball, rows 0-6", "yellow ball, rows 7-13",
                                             "blue ball, rows 0-6", "blue ball, rows 7-13"};
    return kNames[stage];
}

// The seed a position gives its search; at a choice the two orders of a throw give one.
std::uint64_t SeedOf(const CompactGame& game);

} // namespace marvolt::hint
