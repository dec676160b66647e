// How true the coach's values are: positions sampled from games the coach played,
// and from each the game finished many times by the coach with fresh dice. The value
// the coach showed for its pick is compared with what those continuations scored.
//
//   coach_calibration --positions P --continuations C --first-seed S [--jobs J] --out FILE
//                     [--spread K] [--spread-continuations C2] [--spread-only 1]
//   coach_calibration --costs --positions P --continuations C --first-seed S [--jobs J] --out FILE
//
// --costs measures the costs instead (bench/coach_costs.cpp).
//
// Positions: game g (dice of seed S + g) gives at most one decision of each stage,
// drawn at random, until every stage has P / 4, in seed order. Prints per stage the
// mean shown value of the chosen move, the mean scored after, the bias with its 95 %
// CI and the mean absolute error; overall also the RMS error less the continuation
// means' own noise. FILE gets one JSON line a position:
//   {"stage": "yellow ball, rows 0-6", "shown": 7650.2, "finals": [8100, ...]}
// --spread K: at the first K positions of the early yellow stage, every choice is
// finished C2 times, and the spread of the shown values across the choices is set
// beside the spread of their continuation means, with and without those means' own
// noise (FILE.spread gets one JSON line a position). --spread-only 1 skips the rest.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/coach_costs.h"
#include "bench/coach_play.h"
#include "bench/flags.h"
#include "hint/random.h"
#include "hint/search.h"

using namespace marvolt;
using namespace marvolt::hint;
using marvolt::bench::Finish;
using marvolt::bench::Parallel;

namespace {

struct Position {
    CompactGame before;  // at the decision
    int stage = 0;
    SpotId pick = kNoSpot;
    double shown = 0;
    std::vector<ChoiceValue> choices;
};

// One coach game, and a decision of each stage drawn from it (stage < 0: none).
std::array<Position, kStages> Sample(std::uint64_t seed, const Budget& budget) {
    Random dice(seed), draw(Mix(seed ^ 0x243F6A8885A308D3ull));
    std::array<Position, kStages> picked{};
    std::array<int, kStages> seen{};
    for (Position& p : picked) p.stage = -1;
    CompactGame game;
    PlayToEnd(game, dice, [&](const CompactGame& g) {
        const ChoiceList choices = g.Choices();
        if (choices.count < 2) return choices.spot[0];
        const Hint h = *Search(g, budget);
        const int stage = StageOf(g, h.best);
        // Reservoir sampling: each decision of the stage as likely.
        if (draw.Below(++seen[stage]) == 0) picked[stage] = {g, stage, h.best, h.expected, h.choices};
        return h.best;
    });
    return picked;
}

struct Stats {
    double n = 0, shown = 0, scored = 0, diff = 0, diff2 = 0, absolute = 0, noise = 0;
    void Add(double s, const std::vector<int>& finals) {
        double m = 0, q = 0;
        for (const int f : finals) m += f;
        m /= double(finals.size());
        for (const int f : finals) q += (f - m) * (f - m);
        const double variance = q / double(finals.size() - 1);
        n += 1, shown += s, scored += m, diff += s - m, diff2 += (s - m) * (s - m), absolute += std::abs(s - m);
        noise += variance / double(finals.size());  // the continuation mean's own variance
    }
    void Print(const char* what) const {
        const double bias = diff / n;
        const double sd = std::sqrt(std::max(0.0, (diff2 - n * bias * bias) / std::max(1.0, n - 1)));
        std::printf("| %s | %.0f | %.0f | %.0f | %+.0f +- %.0f | %.0f | %.0f |\n", what, n, shown / n, scored / n, bias,
                    1.96 * sd / std::sqrt(n), absolute / n, std::sqrt(std::max(0.0, (diff2 - noise) / n)));
    }
};

double Spread(const std::vector<double>& v) {
    double m = 0, q = 0;
    for (const double x : v) m += x;
    m /= double(v.size());
    for (const double x : v) q += (x - m) * (x - m);
    return std::sqrt(q / double(v.size()));
}

} // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "coach_calibration --positions P --continuations C --first-seed S [--jobs J]"
                                   " --out FILE [--spread K] [--spread-continuations C2] [--spread-only 1] [--costs]";
    int positions = 0, continuations = 0, jobs = 1, spread = 0, spreadContinuations = 20, spreadOnly = 0;
    std::optional<std::uint64_t> seed;
    bool costs = false;
    std::string out;
    if (!marvolt::bench::ParseFlags(argc, argv,
                                    {{"--positions", positions}, {"--continuations", continuations}, {"--first-seed", seed},
                                     {"--jobs", jobs}, {"--out", out}, {"--spread", spread},
                                     {"--spread-continuations", spreadContinuations}, {"--spread-only", spreadOnly},
                                     {"--costs", costs}},
                                    kUsage))
        return 2;
    if (positions < kStages || continuations < 2 || !seed || out.empty()) return marvolt::bench::Usage(kUsage);
    const std::uint64_t first = *seed;
    jobs = std::clamp(jobs, 1, 64);
    if (costs) return marvolt::bench::CostCalibration(positions, continuations, first, jobs, out);
    const Budget budget = ShippedBudget(1);
    const int perStage = positions / kStages;
    std::array<std::vector<Position>, kStages> byStage;
    std::uint64_t next = first;
    const auto enough = [&] {
        if (int(byStage[0].size()) < std::max(perStage, spread)) return false;
        for (int s = 1; s < kStages; ++s)
            if (int(byStage[s].size()) < perStage) return false;
        return true;
    };
    while (!enough()) {
        const int batch = std::max(jobs, perStage / 2);
        std::vector<std::array<Position, kStages>> sampled(batch);
        Parallel(batch, jobs, [&](int g) { sampled[g] = Sample(next + std::uint64_t(g), budget); });
        next += std::uint64_t(batch);
        for (const auto& game : sampled)
            for (const Position& p : game)
                if (p.stage >= 0 && int(byStage[p.stage].size()) < (p.stage == 0 ? std::max(perStage, spread) : perStage))
                    byStage[p.stage].push_back(p);
    }
    std::fprintf(stderr, "positions from the games of seeds %llu to %llu\n", static_cast<unsigned long long>(first),
                 static_cast<unsigned long long>(next - 1));
    std::vector<const Position*> all;
    for (int s = 0; s < kStages; ++s)
        for (int i = 0; i < perStage; ++i) all.push_back(&byStage[s][i]);
    if (spreadOnly) all.clear();
    std::vector<std::vector<int>> finals(all.size(), std::vector<int>(continuations));
    std::atomic<int> finished{0};
    Parallel(int(all.size()) * continuations, jobs, [&](int t) {
        const std::size_t i = std::size_t(t / continuations);
        const int k = t % continuations;
        CompactGame after = all[i]->before;
        after.Choose(all[i]->pick);
        finals[i][k] = Finish(after, Mix(Mix(first + 0x5bd1e995ull * (i + 1)) + std::uint64_t(k)), budget);
        if (++finished % 1000 == 0) std::fprintf(stderr, "%d continuations\n", finished.load());
    });
    std::ofstream file(out);
    std::array<Stats, kStages> stats;
    Stats overall;
    for (std::size_t i = 0; i < all.size(); ++i) {
        stats[all[i]->stage].Add(all[i]->shown, finals[i]);
        overall.Add(all[i]->shown, finals[i]);
        file << "{\"stage\": \"" << StageName(all[i]->stage) << "\", \"shown\": " << all[i]->shown << ", \"finals\": [";
        for (int k = 0; k < continuations; ++k) file << (k ? ", " : "") << finals[i][k];
        file << "]}\n";
    }
    if (!all.empty()) {
        std::printf("%zu positions, %d continuations each by the coach as it ships\n", all.size(), continuations);
        std::printf("| Stage | Positions | Shown, mean | Scored after, mean | Shown minus scored (95 %% CI) | Mean absolute error | RMS error less the continuations' noise |\n");
        std::printf("|---|---|---|---|---|---|---|\n");
        for (int s = 0; s < kStages; ++s) stats[s].Print(StageName(s));
        overall.Print("all");
    }
    std::fflush(stdout);

    if (spread > 0) {
        std::vector<const Position*> early;
        for (int i = 0; i < spread; ++i) early.push_back(&byStage[0][i]);
        std::vector<std::pair<int, int>> tasks;  // position, choice
        for (int i = 0; i < spread; ++i)
            for (std::size_t c = 0; c < early[i]->choices.size(); ++c) tasks.push_back({i, int(c)});
        std::vector<std::vector<int>> choiceFinals(tasks.size(), std::vector<int>(spreadContinuations));
        Parallel(int(tasks.size()) * spreadContinuations, jobs, [&](int t) {
            const auto [i, c] = tasks[std::size_t(t / spreadContinuations)];
            const int k = t % spreadContinuations;
            CompactGame after = early[i]->before;
            after.Choose(early[i]->choices[c].spot);
            // The same dice after every choice of a position, as the coach compares them.
            choiceFinals[std::size_t(t / spreadContinuations)][k] =
                Finish(after, Mix(Mix(first ^ 0x9E3779B97F4A7C15ull) + std::uint64_t(i) * 100003 + std::uint64_t(k)), budget);
        });
        // The continuation means' spread holds their noise too: popvar of the means is
        // the true spread's square plus (1/C) (mean of the variances - mean of all the
        // covariances), the covariances taken over the continuations, paired by dice.
        double shownSpread = 0, scoredSpread = 0, trueSpread = 0;
        std::size_t at = 0;
        std::ofstream spreadFile(out + ".spread");
        for (int i = 0; i < spread; ++i) {
            std::vector<double> shown, scored;
            const std::size_t k = early[i]->choices.size(), from = at;
            for (std::size_t c = 0; c < k; ++c, ++at) {
                shown.push_back(early[i]->choices[c].expected);
                double m = 0;
                for (const int f : choiceFinals[at]) m += f;
                scored.push_back(m / spreadContinuations);
            }
            double variances = 0, covariances = 0;
            for (std::size_t a = 0; a < k; ++a)
                for (std::size_t b = 0; b < k; ++b) {
                    double q = 0;
                    for (int r = 0; r < spreadContinuations; ++r)
                        q += (choiceFinals[from + a][r] - scored[a]) * (choiceFinals[from + b][r] - scored[b]);
                    q /= spreadContinuations - 1;
                    covariances += q;
                    if (a == b) variances += q;
                }
            const double noise = (variances / double(k) - covariances / double(k * k)) / spreadContinuations;
            const double s = Spread(scored);
            shownSpread += Spread(shown);
            scoredSpread += s;
            trueSpread += std::sqrt(std::max(0.0, s * s - noise));
            spreadFile << "{\"shown\": [";
            for (std::size_t c = 0; c < k; ++c) spreadFile << (c ? ", " : "") << shown[c];
            spreadFile << "], \"means\": [";
            for (std::size_t c = 0; c < k; ++c) spreadFile << (c ? ", " : "") << scored[c];
            spreadFile << "], \"noise\": " << noise << "}\n";
        }
        std::printf("early yellow, %d positions, %d continuations after each choice (the same dice after each):\n"
                    "  spread across choices: of the shown values %.0f, of the continuation means %.0f, of those less\n"
                    "  their own noise %.0f; shown / continuation means %.2f, shown / less noise %.2f\n",
                    spread, spreadContinuations, shownSpread / spread, scoredSpread / spread, trueSpread / spread,
                    shownSpread / scoredSpread, trueSpread > 0 ? shownSpread / trueSpread : 0.0);
    }
}
