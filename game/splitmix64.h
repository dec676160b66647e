#pragma once
// splitmix64: a generator whose whole state is one word, so a reseed can stir all of
// it, and any seed is a good one; and its mixing step, a good hash of a word.
#include <cstdint>

namespace marvolt {

constexpr std::uint64_t SplitMix64Mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The next draw, stepping the state.
constexpr std::uint64_t SplitMix64Next(std::uint64_t& state) { return SplitMix64Mix(state += 0x9E3779B97F4A7C15ull); }

} // namespace marvolt
