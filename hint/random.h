#pragma once
// The coach's random numbers: the game's splitmix64, one multiply-and-shift per draw,
// and any seed is a good one. Shared by the search and the learning, so a rollout throws the
// same dice whichever policy plays it.
#include <cstdint>

#include "game/splitmix64.h"

namespace marvolt::hint {

// splitmix64's mixing step: a good hash of a word, to seed a rollout from a position.
constexpr std::uint64_t Mix(std::uint64_t x) { return SplitMix64Mix(x); }

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() { return SplitMix64Next(state_); }
    int Below(int n) { return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }
    // A throw of the two dice, 1 to 6 each, from one draw of the 36 throws.
    struct Throw { int die1, die2; };
    Throw ThrowDice() {
        const int t = Below(36);
        return {t / 6 + 1, t % 6 + 1};
    }

private:
    std::uint64_t state_;
};

} // namespace marvolt::hint
