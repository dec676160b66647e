// Makes the coach's learned value table (hint/value_table.inc) by policy iteration on
// seeded games of the compact rules:
//   0. games by a simple heuristic (points now, 60 a row down, 20 a free way out);
//   1. then each table is fitted on games played greedily on the one before it.
// Each fit is ridge least squares by the normal equations over every position just
// after a choice, with the points the game still went on to make as the target. The
// features are yes-or-no and the targets whole points, so every sum is exact and the
// table is the same on any number of threads.
//
//   coach_learn --first-seed S [--jobs J] [--games N] [--iterations K]
//               [--later-games M] [--later-from L] [--ridge R] --out FILE
//
// Iterations 0 .. L-1 play N games each, L .. K-1 play M. Game g of iteration i throws
// the dice of seed S + g mixed with i.
#include <algorithm>
#include <bit>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/flags.h"
#include "hint/random.h"
#include "hint/value_table.h"

using namespace marvolt;
using namespace marvolt::hint;

namespace {

constexpr int kN = features::kCount;

struct Sums {
    std::vector<double> xtx = std::vector<double>(std::size_t(kN) * kN, 0.0);
    std::vector<double> xty = std::vector<double>(kN, 0.0);
    double score = 0;
    std::int64_t samples = 0;
};

SpotId HeuristicChoice(const CompactGame& game) {
    SpotId best = kNoSpot;
    int bestValue = 0;
    for (const SpotId spot : game.Choices()) {
        CompactGame after = game;
        after.Choose(spot);
        const int value = (after.score - game.score) + 60 * (spot / kColumns) + 20 * std::popcount(after.ways);
        if (best == kNoSpot || value > bestValue) best = spot, bestValue = value;
    }
    return best;
}

// One game by the policy (the heuristic when `w` is null), its positions added to `sums`.
void PlayAndAdd(std::uint64_t seed, const Weights* w, Sums& sums) {
    Random dice(seed);
    CompactGame game;
    std::vector<CompactGame> after;
    while (game.phase != Phase::Over) {
        if (IsChoice(game.phase)) {
            game.Choose(w ? GreedyChoice(game, *w) : HeuristicChoice(game));
            if (game.phase != Phase::Over) after.push_back(game);
        } else {
            const Random::Throw t = dice.ThrowDice();
            game.Roll(t.die1, t.die2);
        }
    }
    sums.score += game.score;
    for (const CompactGame& p : after) {
        const FeatureList f = FeaturesOf(p);
        const double target = game.score - p.score;
        for (int a = 0; a < f.count; ++a) {
            const int i = f.index[a];
            sums.xty[i] += target;
            for (int b = 0; b < f.count; ++b) sums.xtx[std::size_t(i) * kN + f.index[b]] += 1;
        }
        ++sums.samples;
    }
}

// Solves (A + ridge I) x = b by Cholesky; A is symmetric and positive semi-definite.
std::vector<double> Solve(std::vector<double> a, const std::vector<double>& b, double ridge) {
    for (int i = 0; i < kN; ++i) a[std::size_t(i) * kN + i] += ridge;
    for (int j = 0; j < kN; ++j) {
        double d = a[std::size_t(j) * kN + j];
        for (int k = 0; k < j; ++k) d -= a[std::size_t(j) * kN + k] * a[std::size_t(j) * kN + k];
        d = std::sqrt(d);
        a[std::size_t(j) * kN + j] = d;
        for (int i = j + 1; i < kN; ++i) {
            double s = a[std::size_t(i) * kN + j];
            for (int k = 0; k < j; ++k) s -= a[std::size_t(i) * kN + k] * a[std::size_t(j) * kN + k];
            a[std::size_t(i) * kN + j] = s / d;
        }
    }
    std::vector<double> y(kN), x(kN);
    for (int i = 0; i < kN; ++i) {
        double s = b[i];
        for (int k = 0; k < i; ++k) s -= a[std::size_t(i) * kN + k] * y[k];
        y[i] = s / a[std::size_t(i) * kN + i];
    }
    for (int i = kN - 1; i >= 0; --i) {
        double s = y[i];
        for (int k = i + 1; k < kN; ++k) s -= a[std::size_t(k) * kN + i] * x[k];
        x[i] = s / a[std::size_t(i) * kN + i];
    }
    return x;
}

} // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "coach_learn --first-seed S [--jobs J] [--games N] [--iterations K]"
                                   " [--later-games M] [--later-from L] [--ridge R] --out FILE";
    std::optional<std::uint64_t> seed;
    int jobs = 1, games = 50000, iterations = 7, laterGames = 200000, laterFrom = 5;
    double ridge = 10;
    std::string out;
    if (!bench::ParseFlags(argc, argv,
                           {{"--first-seed", seed}, {"--jobs", jobs}, {"--games", games}, {"--iterations", iterations},
                            {"--later-games", laterGames}, {"--later-from", laterFrom}, {"--ridge", ridge}, {"--out", out}},
                           kUsage))
        return 2;
    if (!seed || out.empty()) return bench::Usage(kUsage);
    const std::uint64_t first = *seed;
    jobs = std::clamp(jobs, 1, 64);
    Weights w{};
    bool haveTable = false;
    for (int it = 0; it < iterations; ++it) {
        const int n = it < laterFrom ? games : laterGames;
        std::vector<Sums> parts(jobs);
        std::atomic<int> next{0};
        std::vector<std::thread> workers;
        for (int j = 0; j < jobs; ++j)
            workers.emplace_back([&, j] {
                for (int g; (g = next.fetch_add(1)) < n;)
                    PlayAndAdd(Mix(Mix(first + std::uint64_t(g)) + std::uint64_t(it)), haveTable ? &w : nullptr, parts[j]);
            });
        for (auto& t : workers) t.join();
        Sums all;
        for (const Sums& p : parts) {
            for (std::size_t i = 0; i < all.xtx.size(); ++i) all.xtx[i] += p.xtx[i];
            for (int i = 0; i < kN; ++i) all.xty[i] += p.xty[i];
            all.score += p.score;
            all.samples += p.samples;
        }
        const std::vector<double> x = Solve(all.xtx, all.xty, ridge);
        for (int i = 0; i < kN; ++i) w[i] = static_cast<float>(x[i]);
        std::printf("table %d: fitted on %d games by %s (mean %.0f), %lld positions\n", it, n,
                    haveTable ? "the table before" : "the heuristic", all.score / n,
                    static_cast<long long>(all.samples));
        std::fflush(stdout);
        haveTable = true;
    }
    std::FILE* f = std::fopen(out.c_str(), "w");
    if (!f) {
        std::perror(out.c_str());
        return 1;
    }
    std::fprintf(f, "// The coach's learned value table, %d weights: made by\n", kN);
    std::fprintf(f, "//   coach_learn --first-seed %llu --games %d --iterations %d --later-games %d --later-from %d --ridge %g\n",
                 static_cast<unsigned long long>(first), games, iterations, laterGames, laterFrom, ridge);
    for (int i = 0; i < kN; ++i) std::fprintf(f, "%.9g%s", double(w[i]), i + 1 < kN ? (i % 8 == 7 ? ",\n" : ", ") : "\n");
    std::fclose(f);
}
