// The coach's strength: N seeded games, each decision (a click with more than one
// choice) taken by the coach as it ships, searching on one thread; the games are
// shared among --jobs threads. Game g throws the dice hint_games throws for seed g.
//
//   coach_games --games N --first-seed S [--jobs J] [--record FILE] [--rollouts R]
//
// Prints the mean, median and 95 % CI of the final scores and the median and p99
// milliseconds a decision. FILE gets one JSON line a game, in seed order:
//   {"seed": 7, "final": 8100, "events": [["roll", 3, 5], ["click", "Top3"], ...]}
// with the spots named as the rules name them and the dice as thrown. --rollouts R
// gives the coach a fixed count and no deadline, so a loaded machine plays the same games.
// SIGINT or SIGTERM stops it after the games under way: it then prints the figures of
// the games played (all seeds from S on up to the first not played, and a few more).
#include <algorithm>
#include <atomic>
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/flags.h"
#include "game/game.h"
#include "hint/search.h"

using namespace marvolt;

namespace {

struct Played {
    int final = 0;
    std::string events;  // the JSON array's items
    std::vector<double> ms;
};

std::atomic<bool> stopping{false};
static_assert(std::atomic<bool>::is_always_lock_free);
extern "C" void Stop(int) { stopping = true; }

Played PlayGame(std::uint64_t seed, const hint::Budget& budget) {
    std::mt19937_64 dice(seed);
    SystemSeams seams;
    Game game(seams);
    Played p;
    const auto add = [&p](const std::string& item) { p.events += (p.events.empty() ? "" : ", ") + item; };
    while (!game.IsOver()) {
        if (game.state().cmdRollEnabled) {
            const int throw36 = static_cast<int>(dice() % 36);
            const int a = throw36 / 6 + 1, b = throw36 % 6 + 1;
            game.RollDiceWithFaces(a, b);
            add("[\"roll\", " + std::to_string(a) + ", " + std::to_string(b) + "]");
            continue;
        }
        const SpotList choices = game.Choices();
        SpotId pick = choices[0];
        if (choices.size() > 1) {
            const auto start = std::chrono::steady_clock::now();
            pick = hint::Search(hint::CompactGame::From(game.state()), budget)->best;
            p.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        game.ClickTarget(pick);
        add("[\"click\", \"" + std::string(Board::Get().spot(pick).name) + "\"]");
    }
    p.final = game.state().intScore;
    return p;
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::size_t(q * double(v.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "coach_games --games N --first-seed S [--jobs J] [--record FILE] [--rollouts R]";
    int games = 0, jobs = 1;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> rollouts;
    std::string recordFile;
    if (!bench::ParseFlags(argc, argv,
                           {{"--games", games}, {"--first-seed", seed}, {"--jobs", jobs}, {"--record", recordFile},
                            {"--rollouts", rollouts}},
                           kUsage))
        return 2;
    if (games <= 0 || !seed) return bench::Usage(kUsage);
    const std::uint64_t first = *seed;
    jobs = std::clamp(jobs, 1, 64);
    const hint::Budget budget =
        rollouts ? hint::Budget{std::chrono::nanoseconds(0), *rollouts, 1} : hint::ShippedBudget(1);
    std::printf("%d games from seed %llu, the coach on one thread a decision (%lld rollouts, %lld ms), %d jobs\n",
                games, static_cast<unsigned long long>(first), static_cast<long long>(budget.rollouts),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(budget.time).count()),
                jobs);
    std::fflush(stdout);
    std::vector<Played> played(games);
    std::vector<char> finished(games, 0);
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    std::atomic<int> next{0}, done{0};
    std::atomic<long long> total{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int g; !stopping && (g = next.fetch_add(1)) < games;) {
                played[g] = PlayGame(first + std::uint64_t(g), budget);
                finished[g] = 1;
                total += played[g].final;
                const int d = ++done;
                if (d % 250 == 0) std::fprintf(stderr, "%d games, mean so far %.0f\n", d, double(total) / d);
            }
        });
    for (auto& w : workers) w.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<double> finals, ms;
    double sum = 0, squares = 0;
    const int asked = games;
    std::vector<int> seeds;
    for (int g = 0; g < asked; ++g)
        if (finished[g]) seeds.push_back(g);
    games = int(seeds.size());
    if (games < asked)
        std::printf("stopped: %d of %d games played (all seeds below %llu, and %d more)\n", games, asked,
                    static_cast<unsigned long long>(first + std::uint64_t(std::find(finished.begin(), finished.end(), 0) - finished.begin())),
                    games - int(std::find(finished.begin(), finished.end(), 0) - finished.begin()));
    if (games == 0) return 1;
    for (const int g : seeds) {
        const Played& p = played[g];
        finals.push_back(p.final);
        sum += p.final;
        squares += double(p.final) * p.final;
        ms.insert(ms.end(), p.ms.begin(), p.ms.end());
    }
    const double mean = sum / games;
    const double sd = std::sqrt(std::max(0.0, (squares - games * mean * mean) / std::max(1, games - 1)));
    std::printf("final score: mean %.0f, 95 %% CI +- %.0f, median %.0f\n", mean, 1.96 * sd / std::sqrt(double(games)),
                Quantile(finals, 0.5));
    std::printf("ms a decision: median %.1f, p99 %.1f, max %.1f over %zu decisions\n", Quantile(ms, 0.5),
                Quantile(ms, 0.99), ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), ms.size());
    std::printf("%.0f s\n", seconds);
    if (!recordFile.empty()) {
        std::ofstream out(recordFile);
        for (const int g : seeds)
            out << "{\"seed\": " << first + std::uint64_t(g) << ", \"final\": " << played[g].final << ", \"events\": ["
                << played[g].events << "]}\n";
    }
}
