// How true the coach's costs are. Positions with two choices or more are drawn from
// games the coach played (one decision of each stage a game, game g throwing the dice
// of seed S + g), and from each the coach's pick and one other choice, drawn at
// random, are each finished C times by the coach with fresh dice, the same dice after
// both (so the difference is paired). A cost is true when it is what the other choice
// loses against the pick under the coach's play: the difference of the two
// continuations' means. Printed per stage: the shown cost against that difference,
// its bias with a 95 % CI and the RMS error less the continuations' own noise, for
// the costs as the coach shows them and as the rollouts' raw difference (the costs
// before they were put on the values' scale); and the shown value of the pick against
// its continuations. FILE gets one JSON line a position, as soon as it is finished:
//   {"seed": 5000003, "stage": "yellow ball, rows 0-6", "shown": 7712.5, "shown_cost": 120.4,
//    "noise": 35.2, "raw_cost": 167.1, "best_finals": [...], "other_finals": [...]}
#include "bench/coach_costs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

#include "bench/coach_play.h"
#include "hint/random.h"
#include "hint/search.h"

namespace marvolt::bench {

namespace {

using namespace hint;

struct Drawn {
    std::uint64_t seed = 0;
    int stage = -1;  // none drawn
    CompactGame before;
    SpotId best = kNoSpot, other = kNoSpot;
    double shown = 0, cost = 0, noise = 0, rawCost = 0;
};

// What the rollouts alone made of a choice against the best: the values every choice
// had when all of them took the leader's shift (an exact score for a choice that ends
// the game). The leader is the choice that goes on with the most rollouts (the ones
// still standing) and, among those, the highest mean.
double RawCost(const CompactGame& before, const Hint& h, SpotId other) {
    const auto ends = [&](SpotId spot) {
        CompactGame after = before;
        after.Choose(spot);
        return after.phase == Phase::Over;
    };
    const ChoiceValue* lead = nullptr;
    for (const ChoiceValue& c : h.choices)
        if (!ends(c.spot) && (!lead || c.rollouts > lead->rollouts ||
                              (c.rollouts == lead->rollouts && c.rolloutMean > lead->rolloutMean)))
            lead = &c;
    const auto raw = [&](const ChoiceValue& c) {
        return ends(c.spot) || !lead ? c.expected : c.rolloutMean + (lead->expected - lead->rolloutMean);
    };
    double best = 0, of = 0;
    for (const ChoiceValue& c : h.choices) {
        if (c.spot == h.best) best = raw(c);
        if (c.spot == other) of = raw(c);
    }
    return std::max(0.0, best - of);
}

// One coach game, and a decision of each stage drawn from it.
std::array<Drawn, kStages> Draw(std::uint64_t seed, const Budget& budget) {
    Random dice(seed), draw(Mix(seed ^ 0x6C62272E07BB0142ull));
    std::array<Drawn, kStages> picked{};
    std::array<int, kStages> seen{};
    CompactGame game;
    PlayToEnd(game, dice, [&](const CompactGame& g) {
        const ChoiceList choices = g.Choices();
        if (choices.count < 2) return choices.spot[0];
        const Hint h = *Search(g, budget);
        const int stage = StageOf(g, h.best);
        // Reservoir sampling: each decision of the stage as likely, and any other choice.
        if (draw.Below(++seen[stage]) == 0) {
            std::vector<const ChoiceValue*> others;
            for (const ChoiceValue& c : h.choices)
                if (c.spot != h.best) others.push_back(&c);
            const ChoiceValue& o = *others[std::size_t(draw.Below(int(others.size())))];
            picked[stage] = {seed, stage, g, h.best, o.spot, h.expected, o.cost, o.noise, RawCost(g, h, o.spot)};
        }
        return h.best;
    });
    return picked;
}

double Mean(const std::vector<int>& v) {
    double m = 0;
    for (const int x : v) m += x;
    return m / double(v.size());
}

// Shown estimates against what the continuations made, with the continuations' noise.
struct Errors {
    double n = 0, shown = 0, truth = 0, e = 0, e2 = 0, noise = 0;
    void Add(double s, double t, double variance) {
        n += 1, shown += s, truth += t, e += s - t, e2 += (s - t) * (s - t), noise += variance;
    }
    void Print(const char* what) const {
        const double bias = e / n;
        const double sd = std::sqrt(std::max(0.0, (e2 - n * bias * bias) / std::max(1.0, n - 1)));
        std::printf("| %s | %.0f | %.0f | %.0f | %+.0f +- %.0f | %.0f |\n", what, n, shown / n, truth / n, bias,
                    1.96 * sd / std::sqrt(n), std::sqrt(std::max(0.0, (e2 - noise) / n)));
    }
};

} // namespace

int CostCalibration(int positions, int continuations, std::uint64_t first, int jobs, const std::string& out) {
    const Budget budget = ShippedBudget(1);
    const int perStage = positions / kStages;
    std::array<std::vector<Drawn>, kStages> byStage;
    std::uint64_t next = first;
    const auto enough = [&] {
        for (const auto& s : byStage)
            if (int(s.size()) < perStage) return false;
        return true;
    };
    while (!enough()) {
        const int batch = std::max(jobs, perStage / 2);
        std::vector<std::array<Drawn, kStages>> sampled(static_cast<std::size_t>(batch));
        Parallel(batch, jobs, [&](int g) { sampled[std::size_t(g)] = Draw(next + std::uint64_t(g), budget); });
        next += std::uint64_t(batch);
        for (const auto& game : sampled)
            for (const Drawn& d : game)
                if (d.stage >= 0 && int(byStage[std::size_t(d.stage)].size()) < perStage)
                    byStage[std::size_t(d.stage)].push_back(d);
    }
    std::fprintf(stderr, "positions from the games of seeds %llu to %llu\n", static_cast<unsigned long long>(first),
                 static_cast<unsigned long long>(next - 1));
    // The stages in turn, so the positions finished first are of every stage alike.
    std::vector<const Drawn*> all;
    for (int i = 0; i < perStage; ++i)
        for (const auto& s : byStage) all.push_back(&s[std::size_t(i)]);
    // Continuation k after either choice of position i throws the same dice.
    std::vector<std::vector<int>> bestFinals(all.size(), std::vector<int>(std::size_t(continuations)));
    std::vector<std::vector<int>> otherFinals = bestFinals;
    std::atomic<int> finished{0};
    std::vector<std::atomic<int>> left(all.size());
    for (std::atomic<int>& l : left) l = 2 * continuations;
    std::ofstream file(out);
    std::mutex writing;
    // A position's line is written as soon as its continuations are in, so a run
    // stopped early leaves every position it finished.
    const auto write = [&](std::size_t i) {
        const Drawn& d = *all[i];
        std::lock_guard lock(writing);
        file << "{\"seed\": " << d.seed << ", \"stage\": \"" << StageName(d.stage) << "\", \"shown\": " << d.shown
             << ", \"shown_cost\": " << d.cost << ", \"noise\": " << d.noise << ", \"raw_cost\": " << d.rawCost
             << ", \"best_finals\": [";
        for (std::size_t k = 0; k < bestFinals[i].size(); ++k) file << (k ? ", " : "") << bestFinals[i][k];
        file << "], \"other_finals\": [";
        for (std::size_t k = 0; k < otherFinals[i].size(); ++k) file << (k ? ", " : "") << otherFinals[i][k];
        file << "]}" << std::endl;
    };
    Parallel(int(all.size()) * continuations * 2, jobs, [&](int t) {
        const std::size_t i = std::size_t(t / (2 * continuations));
        const int k = t / 2 % continuations;
        const bool other = t % 2;
        CompactGame after = all[i]->before;
        after.Choose(other ? all[i]->other : all[i]->best);
        const int final = Finish(after, Mix(Mix(first ^ 0xC0575EEDull) + std::uint64_t(i) * 100003 + std::uint64_t(k)), budget);
        (other ? otherFinals : bestFinals)[i][std::size_t(k)] = final;
        if (--left[i] == 0) write(i);
        if (++finished % 1000 == 0) std::fprintf(stderr, "%d continuations\n", finished.load());
    });
    std::array<Errors, kStages> shownCosts, rawCosts, values;
    Errors allShown, allRaw, allValues;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Drawn& d = *all[i];
        const std::vector<int>& b = bestFinals[i];
        const std::vector<int>& o = otherFinals[i];
        const double mb = Mean(b), mo = Mean(o);
        double diffVar = 0, bestVar = 0;
        for (std::size_t k = 0; k < b.size(); ++k) {
            const double x = (b[k] - o[k]) - (mb - mo);
            diffVar += x * x;
            bestVar += (b[k] - mb) * (b[k] - mb);
        }
        // The variances of the continuations' mean difference and of the pick's mean.
        diffVar /= double(b.size() - 1) * double(b.size());
        bestVar /= double(b.size() - 1) * double(b.size());
        const std::size_t s = std::size_t(d.stage);
        shownCosts[s].Add(d.cost, mb - mo, diffVar);
        rawCosts[s].Add(d.rawCost, mb - mo, diffVar);
        values[s].Add(d.shown, mb, bestVar);
        allShown.Add(d.cost, mb - mo, diffVar);
        allRaw.Add(d.rawCost, mb - mo, diffVar);
        allValues.Add(d.shown, mb, bestVar);
    }
    const auto table = [&](const char* title, const char* shownName, const char* truthName,
                           const std::array<Errors, kStages>& stages, const Errors& overall) {
        std::printf("%s\n| Stage | Positions | %s, mean | %s, mean | Shown minus true (95 %% CI) | RMS error less the "
                    "continuations' noise |\n|---|---|---|---|---|---|\n",
                    title, shownName, truthName);
        for (int st = 0; st < kStages; ++st) stages[std::size_t(st)].Print(StageName(st));
        overall.Print("all");
    };
    std::printf("%zu positions, the pick and one other choice each finished %d times by the coach as it ships\n",
                all.size(), continuations);
    table("Costs as shown", "Shown cost", "Continuations' difference", shownCosts, allShown);
    table("Costs as the rollouts' raw difference", "Raw cost", "Continuations' difference", rawCosts, allRaw);
    table("Value of the pick", "Shown", "Continuations' mean", values, allValues);
    return 0;
}

} // namespace marvolt::bench
