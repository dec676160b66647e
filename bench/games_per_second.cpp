// Complete random games per second on one core, the rules alone: a roll whenever
// Roll is enabled and otherwise a click on one of the choices, picked at random by
// a fast seeded generator. Animated games roll with their sixteen die frames and
// pauses that take no time; frame-free games roll as a simulation does. And the
// price of copying a game's state, which a simulation starts from.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/game.h"
#include "hint/compact_game.h"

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

// The clock jumps a second at every reading, so every pause ends at its first check.
class InstantSeams : public Seams {
public:
    explicit InstantSeams(Generator& generator) : generator_(generator) {}
    float NextRandom() override { return static_cast<float>(generator_.Next() >> 40) * (1.0f / 16777216.0f); }
    void ReseedFromClock() override {}  // the seeded sequence goes on, so a run can be repeated
    double SecondsSinceMidnight() override {
        now_ += 1.0;
        if (now_ >= 86400.0) now_ -= 86400.0;
        return now_;
    }
    void Sleep(double) override {}
    void Beep() override {}
    void Changed() override {}

private:
    Generator& generator_;
    double now_ = 12 * 3600.0;
};

// A random player: any spot a click would act on, each as likely.
SpotId RandomChoice(const Game& game, Generator& generator) {
    const SpotList choices = game.Choices();
    return choices.empty() ? kNoSpot : choices[generator.Below(choices.size())];
}

// One random game from a new game to "Game over".
template <typename Roll>
void PlayOut(Game& game, Generator& generator, Roll roll, std::int64_t& rolls, std::int64_t& clicks) {
    while (!game.IsOver()) {
        if (game.state().cmdRollEnabled) {
            ++rolls;
            roll(game);
            continue;
        }
        ++clicks;
        game.ClickTarget(RandomChoice(game, generator));
    }
}

template <typename Roll>
void RandomGames(benchmark::State& state, Generator& generator, Seams& seams, Roll roll) {
    std::int64_t rolls = 0, clicks = 0, score = 0;
    for (auto _ : state) {
        Game game(seams);
        PlayOut(game, generator, roll, rolls, clicks);
        score += game.state().intScore;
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

void AnimatedGames(benchmark::State& state) {
    Generator generator(20240611);
    InstantSeams seams(generator);
    RandomGames(state, generator, seams, [](Game& game) { game.RollDice(); });
}
BENCHMARK(AnimatedGames);

void FrameFreeGames(benchmark::State& state) {
    Generator generator(20240611);
    InstantSeams seams(generator);
    RandomGames(state, generator, seams, [&](Game& game) {
        const int die1 = 1 + generator.Below(6);
        game.RollDiceWithFaces(die1, 1 + generator.Below(6));
    });
}
BENCHMARK(FrameFreeGames);

// Random games on the hint's compact copy of the rules, as its rollouts play them.
void CompactGames(benchmark::State& state) {
    Generator generator(20240611);
    std::int64_t score = 0;
    for (auto _ : state) {
        hint::CompactGame game;
        while (game.phase != hint::Phase::Over) {
            if (hint::IsChoice(game.phase)) {
                const hint::ChoiceList choices = game.Choices();
                game.Choose(choices.spot[generator.Below(choices.count)]);
            } else {
                const int die1 = 1 + generator.Below(6);
                game.Roll(die1, 1 + generator.Below(6));
            }
        }
        score += game.score;
        benchmark::DoNotOptimize(score);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["mean_score"] = benchmark::Counter(static_cast<double>(score) / static_cast<double>(state.iterations()));
}
BENCHMARK(CompactGames);

// A state from the middle of a game: both balls' paths on the board, texts in the message lines.
GameState MidGameState() {
    Generator generator(7);
    InstantSeams seams(generator);
    Game game(seams);
    while (game.state().strBall != "Blue" || game.state().strPosition == "BlueBall") {
        if (game.state().cmdRollEnabled) game.RollDice();
        else game.ClickTarget(RandomChoice(game, generator));
    }
    return game.state();
}

void CopyState(benchmark::State& state) {
    const GameState original = MidGameState();
    for (auto _ : state) {
        GameState copy = original;
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyState);

} // namespace

BENCHMARK_MAIN();
