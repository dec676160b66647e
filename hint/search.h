#pragma once
// The hint's search: one-ply Monte Carlo. Every choice of the position is played,
// then the game is finished many times with random play, and the choice whose
// games end with the highest mean score is the best. Rollout k of every choice
// throws the same dice (common random numbers), so luck does not blur the
// comparison, and a choice that is clearly behind the leader stops being played.
// A choice's value is the mean final score of random play after it: lower than what
// a player who goes on taking hints makes, but in the order that picks the best.
//
// Before a roll the hint is the expected final score from here: the mean, over the
// 36 throws, of the best choice each throw offers (a throw that offers nothing
// leaves the position as it was, so it drops out of the mean).
//
// The search is seeded from the position: the same position and the same number
// of rounds give the same hint, on any number of threads. Rounds are played until
// the budget is spent; a time budget stops only at the end of a round.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "hint/compact_game.h"

namespace marvolt::hint {

struct Budget {
    std::chrono::nanoseconds time{0};  // stop at the first round's end after this; 0: no limit
    std::int64_t rollouts = 0;         // stop at the first round's end after this many; 0: no limit
    int threads = 1;                   // worker threads, 1 to 4
};

// What the game ships with: enough rollouts to tell the choices apart, and a deadline
// that a slow or busy machine meets with fewer.
Budget ShippedBudget(int threads);

struct ChoiceValue {
    SpotId spot = kNoSpot;
    double expected = 0;        // the mean final score of its rollouts
    std::int64_t rollouts = 0;  // fewer than the best's when it fell clearly behind
};

struct Hint {
    bool atChoice = false;             // a choice: choices and best; else before a roll
    std::vector<ChoiceValue> choices;  // in board order, as Choices() lists them
    SpotId best = kNoSpot;
    double expected = 0;               // the best choice's value, or the expected final score from here
    std::int64_t rollouts = 0;
    int rounds = 0;
    bool cancelled = false;            // stopped by `cancel`; the values are incomplete
    bool outOfTime = false;            // stopped by the time budget before the rollouts
};

// The hint for a position; nothing when the game is over. `cancel` may be set from
// another thread: the search then returns soon with `cancelled`.
std::optional<Hint> Search(const CompactGame& game, const Budget& budget,
                           const std::atomic<bool>* cancel = nullptr);

// One game finished by random play, with dice and clicks drawn from `seed`: its final score.
int Playout(CompactGame game, std::uint64_t seed);

// The seed a position gives its search.
std::uint64_t SeedOf(const CompactGame& game);

} // namespace marvolt::hint
