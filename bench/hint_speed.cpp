// How long a hint takes at the budget the game ships with, on one thread and on
// four, over positions from real games: the states before the clicks (with more
// than one choice) and before the rolls of games played by the hint player.
// Both thread counts search each position in turn, so load hits them alike.
//
//   hint_speed [--games N] [--positions P]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/flags.h"
#include "players.h"

using namespace marvolt;
using namespace marvolt::bench;

namespace {

struct Times {
    std::vector<double> ms;
    void Print(const char* what) {
        std::sort(ms.begin(), ms.end());
        const auto at = [&](double p) { return ms[std::size_t(p * double(ms.size() - 1))]; };
        std::printf("%-28s %6zu %8.1f %8.1f %8.1f %8.1f\n", what, ms.size(), at(0.5), at(0.9), at(0.99), ms.back());
    }
};

} // namespace

int main(int argc, char** argv) {
    int games = 40, positions = 400;
    if (!bench::ParseFlags(argc, argv, {{"--games", games}, {"--positions", positions}},
                           "hint_speed [--games N] [--positions P]"))
        return 2;
    // The games are played with a small fixed budget: they only supply positions.
    std::vector<GameState> choices, rolls;
    for (int g = 0; g < games; ++g) {
        std::vector<GameState> seen;
        PlayGame(Player::Hint, 1000000 + g, {std::chrono::nanoseconds(0), 2000, 1}, &seen);
        for (const GameState& s : seen) (s.cmdRollEnabled ? rolls : choices).push_back(s);
    }
    // Every k-th, so each kind gets about `positions` spread over all the games.
    const auto thin = [&](std::vector<GameState>& v) {
        std::vector<GameState> kept;
        const std::size_t step = std::max<std::size_t>(1, v.size() / std::size_t(positions));
        for (std::size_t i = 0; i < v.size(); i += step) kept.push_back(v[i]);
        v.swap(kept);
    };
    thin(choices);
    thin(rolls);

    std::printf("milliseconds a hint, at the shipped budget (%lld rollouts or %lld ms)\n",
                static_cast<long long>(hint::ShippedBudget(1).rollouts),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(hint::ShippedBudget(1).time).count()));
    std::printf("%-28s %6s %8s %8s %8s %8s\n", "", "hints", "median", "p90", "p99", "max");
    for (const auto& [kind, list] : {std::pair{"at a choice", &choices}, std::pair{"before a roll", &rolls}}) {
        Times one, four;
        std::int64_t rollouts1 = 0, rollouts4 = 0, deadline1 = 0;
        for (const GameState& s : *list) {
            const hint::CompactGame game = hint::CompactGame::From(s);
            for (const int threads : {1, 4}) {
                const auto start = std::chrono::steady_clock::now();
                const hint::Hint h = *hint::Search(game, hint::ShippedBudget(threads));
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                (threads == 1 ? one : four).ms.push_back(ms);
                (threads == 1 ? rollouts1 : rollouts4) += h.rollouts;
                if (threads == 1 && ms >= 0.999 * std::chrono::duration<double, std::milli>(hint::ShippedBudget(1).time).count())
                    ++deadline1;
            }
        }
        one.Print((std::string(kind) + ", 1 thread").c_str());
        four.Print((std::string(kind) + ", 4 threads").c_str());
        std::printf("  rollouts a hint: %.0f on 1 thread, %.0f on 4; deadline reached on 1 thread: %lld of %zu\n",
                    double(rollouts1) / double(list->size()), double(rollouts4) / double(list->size()),
                    static_cast<long long>(deadline1), list->size());
    }
}
