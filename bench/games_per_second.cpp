// Complete random games per second on one core: the rules alone, with pauses that
// take no time, a fast seeded generator for the dice, a roll whenever Roll is
// enabled and otherwise a click on an enabled target chosen at random.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "game/game.h"

namespace {

using namespace marvolt;

// xorshift64*: small and fast; one generator serves the dice and the clicks.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed ? seed : 1) {}
    std::uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    int Below(int n) { return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }

private:
    std::uint64_t state_;
};

// The clock moves only when the game sleeps, so every pause ends at its first check.
class InstantSeams : public Seams {
public:
    explicit InstantSeams(Generator& generator) : generator_(generator) {}
    float NextRandom() override { return static_cast<float>(generator_.Next() >> 40) * (1.0f / 16777216.0f); }
    void ReseedFromClock() override {}  // the seeded sequence goes on, so a run can be repeated
    double SecondsSinceMidnight() override { return now_; }
    void Sleep(double seconds) override {
        now_ += seconds;
        if (now_ >= 86400.0) now_ -= 86400.0;
    }
    void Beep() override {}
    void Changed() override {}

private:
    Generator& generator_;
    double now_ = 12 * 3600.0;
};

// Picks the k-th enabled target, k at random, eight spots at a time (an enabled flag
// is a byte of 0 or 1, so a multiplication adds up eight of them), so that the driver
// costs little next to the rules it drives.
SpotId RandomEnabledTarget(const Game& game, Generator& generator) {
    constexpr int kWords = (kSpots + 7) / 8;
    static_assert(sizeof(bool) == 1);
    std::array<unsigned char, kWords * 8> bytes{};
    std::memcpy(bytes.data(), game.targetEnabled.data(), kSpots);
    std::array<std::uint64_t, kWords> words{};
    std::array<int, kWords> counts{};
    int total = 0;
    for (int w = 0; w < kWords; ++w) {
        std::memcpy(&words[w], bytes.data() + 8 * w, 8);
        counts[w] = static_cast<int>((words[w] * 0x0101010101010101ull) >> 56);
        total += counts[w];
    }
    int k = generator.Below(total);
    int w = 0;
    while (k >= counts[w]) k -= counts[w++];
    for (int i = 0;; ++i)
        if (bytes[8 * w + i] && k-- == 0) return 8 * w + i;
}

void RandomGames(benchmark::State& state) {
    Generator generator(20240611);
    InstantSeams seams(generator);
    std::int64_t rolls = 0, clicks = 0, score = 0;
    for (auto _ : state) {
        Game game(seams);
        while (!game.IsOver()) {
            if (game.cmdRollEnabled) {
                ++rolls;
                game.RollDice();
                continue;
            }
            ++clicks;
            game.ClickTarget(RandomEnabledTarget(game, generator));
        }
        score += game.intScore;
        benchmark::DoNotOptimize(score);
    }
    state.SetItemsProcessed(state.iterations());
    const auto perGame = [&](std::int64_t n) {
        return benchmark::Counter(static_cast<double>(n) / static_cast<double>(state.iterations()));
    };
    state.counters["rolls_per_game"] = perGame(rolls);
    state.counters["clicks_per_game"] = perGame(clicks);
    state.counters["mean_score"] = perGame(score);
}
BENCHMARK(RandomGames);

} // namespace

BENCHMARK_MAIN();
