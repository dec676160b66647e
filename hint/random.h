#pragma once
// The coach's random numbers: splitmix64, one multiply-and-shift per draw, and any
// seed is a good one. Shared by the search and the learning, so a rollout throws the
// same dice whichever policy plays it.
#include <cstdint>

namespace marvolt::hint {

constexpr std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() { return Mix(state_ += 0x9E3779B97F4A7C15ull); }
    int Below(int n) { return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }

private:
    std::uint64_t state_;
};

} // namespace marvolt::hint
