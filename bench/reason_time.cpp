// How long the coach takes to find a choice's reason (Explain), for every two choices
// of every position of seeded random games: the window asks for reasons on its own
// thread (the review's costly decisions, a second try), so the slowest counts.
//
//   reason_time [--games N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/flags.h"
#include "game/game.h"
#include "game/seams.h"
#include "hint/reasons.h"

using namespace marvolt;
using namespace marvolt::hint;

int main(int argc, char** argv) {
    int games = 400;
    if (!bench::ParseFlags(argc, argv, {{"--games", games}}, "reason_time [--games N]")) return 2;
    std::vector<double> ms;
    for (unsigned seed = 1; seed <= unsigned(games); ++seed) {
        std::mt19937 random(seed);
        SystemSeams seams;
        Game game(seams);
        while (!game.IsOver()) {
            if (game.state().cmdRollEnabled) {
                game.RollDiceWithFaces(int(random() % 6) + 1, int(random() % 6) + 1);
                continue;
            }
            const SpotList choices = game.Choices();
            const CompactGame position = CompactGame::From(game.state());
            for (const SpotId made : choices)
                for (const SpotId best : choices) {
                    if (made == best) continue;
                    const auto start = std::chrono::steady_clock::now();
                    const Reason r = Explain(position, made, best);
                    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                    if (r.kind == ReasonKind::None) std::abort();  // two different choices always have one
                }
            game.ClickTarget(choices[int(random() % unsigned(choices.size()))]);
        }
    }
    std::sort(ms.begin(), ms.end());
    const auto q = [&](double p) { return ms[std::size_t(p * double(ms.size() - 1))]; };
    std::printf("%zu reasons over %d games: median %.3f ms, 99th percentile %.3f, 99.9th %.3f, max %.3f\n", ms.size(),
                games, q(0.5), q(0.99), q(0.999), ms.back());
}
