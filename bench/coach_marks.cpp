// The marks and the skill figure measured on the reference players: seeded games by
// the random, the greedy, the value table's greedy and the coach's player, each game
// reviewed by the coach as the window reviews it, with a fixed rollout count (so a
// loaded machine gives the same figures). Prints, per player, the mean skill figure
// and total cost of the choices with their 95 % intervals, the marks' counts and the
// reasons given; then the spread of the chosen choices' costs, from which the marks'
// limits are read.
//
//   coach_marks [--games N] [--first-seed S] [--jobs J] [--rollouts R] [--players rgtc] [--show 1]
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/flags.h"
#include "hint/coach.h"
#include "players.h"

using namespace marvolt;
using namespace marvolt::hint;
using marvolt::bench::Player;

namespace {

struct GameFigures {
    double skill = 0, cost = 0;
    int decisions = 0, final = 0;
    MarkCounts marks{};
    std::array<int, kReasonKinds> reasons{};  // by ReasonKind
    std::vector<double> costs;             // of every decision outside its noise
};

struct MeanInterval {
    double mean = 0, half = 0;
};
MeanInterval Of(const std::vector<double>& v) {
    MeanInterval m;
    if (v.empty()) return m;
    for (double x : v) m.mean += x;
    m.mean /= double(v.size());
    double squares = 0;
    for (double x : v) squares += (x - m.mean) * (x - m.mean);
    if (v.size() > 1) m.half = 1.96 * std::sqrt(squares / double(v.size() - 1) / double(v.size()));
    return m;
}


} // namespace

int main(int argc, char** argv) {
    int games = 200, jobs = 1;
    std::uint64_t first = 5000000;
    std::int64_t rollouts = 20000;
    std::string players = "rgtc";
    int show = 0;  // --show 1: the costliest decisions of the first games, to stderr
    if (!bench::ParseFlags(argc, argv,
                           {{"--games", games}, {"--first-seed", first}, {"--jobs", jobs}, {"--rollouts", rollouts},
                            {"--players", players}, {"--show", show}},
                           "coach_marks [--games N] [--first-seed S] [--jobs J] [--rollouts R] [--players rgtc] [--show 1]"))
        return 2;
    jobs = std::clamp(jobs, 1, 64);
    const Budget budget{std::chrono::nanoseconds(0), rollouts, 1};
    std::printf("%d games from seed %llu a player, reviewed with %lld rollouts a search, %d jobs\n", games,
                static_cast<unsigned long long>(first), static_cast<long long>(rollouts), jobs);
    std::vector<double> pooled;  // the costs outside noise of every player but the coach
    for (const char code : players) {
        const Player player = code == 'r' ? Player::Random : code == 'g' ? Player::Greedy
                              : code == 't' ? Player::Table : Player::Hint;
        std::vector<GameFigures> figures(static_cast<std::size_t>(games));
        std::atomic<int> next{0};
        std::vector<std::thread> workers;
        for (int j = 0; j < jobs; ++j)
            workers.emplace_back([&] {
                for (int g; (g = next.fetch_add(1)) < games;) {
                    GameRecord record;
                    GameFigures& f = figures[std::size_t(g)];
                    f.final = bench::PlayGame(player, first + std::uint64_t(g), budget, nullptr, nullptr, nullptr, &record);
                    const GameReview review = ReviewGame(record, budget);
                    f.skill = review.cost / std::max<double>(1, double(review.decisions.size()));
                    f.cost = review.cost;
                    f.decisions = int(review.decisions.size());
                    f.marks = review.marks;
                    for (const ReviewedDecision& d : review.decisions) {
                        ++f.reasons[std::size_t(d.reason.kind)];
                        if (show && d.cost >= 500 && g < 6)
                            std::fprintf(stderr, "%s game %d event %d: %s for %s costs %.0f: %s spot %s other %s sections %d points %d/%d\n",
                                bench::NameOf(player), g, d.event, std::string(Board::Get().spot(d.made).name).c_str(),
                                std::string(Board::Get().spot(d.best).name).c_str(), d.cost, NameOf(d.reason.kind),
                                d.reason.spot == kNoSpot ? "-" : std::string(Board::Get().spot(d.reason.spot).name).c_str(),
                                d.reason.otherSpot == kNoSpot ? "-" : std::string(Board::Get().spot(d.reason.otherSpot).name).c_str(),
                                d.reason.sections, d.reason.points, d.reason.otherPoints);
                        if (!d.withinNoise) f.costs.push_back(d.cost);
                    }
                }
            });
        for (auto& w : workers) w.join();
        std::vector<double> skill, cost, final, decisions;
        MarkCounts marks{};
        std::array<int, kReasonKinds> reasons{};
        for (const GameFigures& f : figures) {
            skill.push_back(f.skill);
            cost.push_back(f.cost);
            final.push_back(f.final);
            decisions.push_back(f.decisions);
            for (int m = 0; m < kMarks; ++m) marks[std::size_t(m)] += f.marks[std::size_t(m)];
            for (std::size_t k = 0; k < reasons.size(); ++k) reasons[k] += f.reasons[k];
            if (player != Player::Hint) pooled.insert(pooled.end(), f.costs.begin(), f.costs.end());
        }
        const MeanInterval s = Of(skill), c = Of(cost), fi = Of(final), de = Of(decisions);
        std::printf("\n%s: final %.0f ± %.0f; %.1f decisions a game\n", bench::NameOf(player), fi.mean, fi.half, de.mean);
        std::printf("  skill (total cost a game) %.0f ± %.0f; cost a decision %.1f ± %.1f\n", c.mean, c.half, s.mean, s.half);
        std::printf("  marks a game: best %.2f, inaccuracy %.2f, mistake %.2f, blunder %.2f\n", marks[0] / double(games),
                    marks[1] / double(games), marks[2] / double(games), marks[3] / double(games));
        std::printf("  reasons:");
        for (std::size_t k = 1; k < reasons.size(); ++k)
            if (reasons[k]) std::printf(" %s %d;", NameOf(static_cast<ReasonKind>(k)), reasons[k]);
        std::printf("\n");
    }
    if (!pooled.empty()) {
        std::sort(pooled.begin(), pooled.end());
        double total = 0;
        for (double x : pooled) total += x;
        std::printf("\ncosts outside the noise, all players but the coach: %zu decisions\n", pooled.size());
        for (const double p : {0.10, 0.25, 0.50, 0.75, 0.90, 0.95, 0.99})
            std::printf("  %2.0fth percentile %.0f\n", p * 100, pooled[std::size_t(p * double(pooled.size() - 1))]);
        // How much of all the cost lies below each limit: a mark's share of what was lost.
        for (const double limit : {50.0, 100.0, 150.0, 300.0, 500.0, 1000.0, 2000.0}) {
            double below = 0;
            std::size_t n = 0;
            for (double x : pooled)
                if (x < limit) below += x, ++n;
            std::printf("  below %5.0f: %5.1f %% of these decisions, %5.1f %% of their cost\n", limit,
                        100.0 * double(n) / double(pooled.size()), 100.0 * below / total);
        }
    }
}
