// The hint's strength: N seeded games each by a random, a greedy and the hint
// player, in one run, with the mean, median, 10th and 90th percentiles of each.
// Every hint searches on one thread; the games are shared among --jobs threads.
//
//   hint_games [--games N] [--first G] [--jobs J] [--rollouts R | --ms T] [--players rgh] [--scores FILE]
//
// By default the hint has the budget the game ships with. --rollouts R gives it a
// fixed count instead (and no deadline), so a loaded machine plays the same games;
// --ms T a deadline alone. --scores writes "player,game,score" lines for the plot.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

#include "bench/flags.h"
#include "players.h"

using namespace marvolt;
using namespace marvolt::bench;

namespace {

double Percentile(std::vector<int> v, double p) {
    std::sort(v.begin(), v.end());
    const double at = p * double(v.size() - 1);
    const std::size_t i = std::size_t(at);
    return i + 1 < v.size() ? v[i] + (at - double(i)) * (v[i + 1] - v[i]) : v[i];
}

} // namespace

int main(int argc, char** argv) {
    int games = 1000, jobs = 1;
    std::uint64_t first = 0;
    std::string players = "rgh", scoresFile;
    std::optional<std::int64_t> rollouts;
    std::optional<int> ms;
    constexpr const char* kUsage = "hint_games [--games N] [--first G] [--jobs J] [--rollouts R | --ms T]"
                                   " [--players rgh] [--scores FILE]";
    if (!bench::ParseFlags(argc, argv,
                           {{"--games", games}, {"--first", first}, {"--jobs", jobs}, {"--rollouts", rollouts},
                            {"--ms", ms}, {"--players", players}, {"--scores", scoresFile}},
                           kUsage))
        return 2;
    if (rollouts && ms) return bench::Usage(kUsage);
    jobs = std::max(1, jobs);
    const hint::Budget budget = rollouts ? hint::Budget{std::chrono::nanoseconds(0), *rollouts, 1}
                                : ms     ? hint::Budget{std::chrono::milliseconds(*ms), 0, 1}
                                         : hint::ShippedBudget(1);
    std::printf("%d games from seed %llu; hint budget: %lld rollouts, %lld ms, 1 thread a hint; %d jobs\n",
                games, static_cast<unsigned long long>(first), static_cast<long long>(budget.rollouts),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(budget.time).count()),
                jobs);
    std::ofstream scores;
    if (!scoresFile.empty()) scores.open(scoresFile);
    std::printf("%-7s %7s %7s %7s %7s %9s\n", "player", "mean", "median", "p10", "p90", "seconds");
    for (const char code : players) {
        const Player player = code == 'r' ? Player::Random : code == 'g' ? Player::Greedy : Player::Hint;
        std::vector<int> result(games);
        std::atomic<int> next{0}, hints{0}, outOfTime{0};
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> workers;
        for (int j = 0; j < jobs; ++j)
            workers.emplace_back([&] {
                int asked = 0, late = 0;
                for (int g; (g = next.fetch_add(1)) < games;)
                    result[g] = PlayGame(player, first + g, budget, nullptr, &asked, &late);
                hints += asked;
                outOfTime += late;
            });
        for (auto& w : workers) w.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double sum = 0;
        for (const int s : result) sum += s;
        std::printf("%-7s %7.0f %7.0f %7.0f %7.0f %9.1f\n", NameOf(player), sum / games, Percentile(result, 0.5),
                    Percentile(result, 0.1), Percentile(result, 0.9), seconds);
        if (player == Player::Hint)
            std::printf("        %d hints (with more than one choice), %d of them cut short by the time budget\n",
                        hints.load(), outOfTime.load());
        std::fflush(stdout);
        for (int g = 0; g < games && scores; ++g) scores << NameOf(player) << ',' << first + g << ',' << result[g] << '\n';
    }
}
