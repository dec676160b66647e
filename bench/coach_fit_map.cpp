// Fits the coach's calibration (hint/value_map.inc): per stage, the line
// final = a + b * m by least squares, where m is the mean of the rollouts of the
// coach's pick at a decision and final is what the game went on to score. The games
// are the coach's own, with a fixed rollout count (so they replay on a loaded
// machine) and no calibration (the lines map the rollouts, not themselves).
//
//   coach_fit_map --games N --first-seed S [--jobs J] [--rollouts R] --out FILE
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/flags.h"
#include "hint/random.h"
#include "hint/search.h"

using namespace marvolt;
using namespace marvolt::hint;

namespace {

struct Sample { int stage; double mean; };

struct Line {
    double n = 0, x = 0, y = 0, xx = 0, xy = 0;
    void Add(double mx, double fy) { n += 1, x += mx, y += fy, xx += mx * mx, xy += mx * fy; }
};

} // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "coach_fit_map --games N --first-seed S [--jobs J] [--rollouts R] --out FILE";
    int games = 0, jobs = 1;
    std::int64_t rollouts = 6000;
    std::optional<std::uint64_t> seed;
    std::string out;
    if (!bench::ParseFlags(argc, argv,
                           {{"--games", games}, {"--first-seed", seed}, {"--jobs", jobs}, {"--rollouts", rollouts}, {"--out", out}},
                           kUsage))
        return 2;
    if (games <= 0 || !seed || out.empty()) return bench::Usage(kUsage);
    const std::uint64_t first = *seed;
    jobs = std::clamp(jobs, 1, 64);
    const Budget budget{std::chrono::nanoseconds(0), rollouts, 1};
    std::vector<std::vector<Sample>> samples(games);
    std::vector<int> finals(games);
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int g; (g = next.fetch_add(1)) < games;) {
                Random dice(Mix(first + std::uint64_t(g)));
                CompactGame game;
                finals[g] = PlayToEnd(game, dice, [&](const CompactGame& at) {
                    const ChoiceList choices = at.Choices();
                    if (choices.count < 2) return choices.spot[0];
                    const Hint h = *Search(at, budget);
                    for (const ChoiceValue& c : h.choices) {
                        if (c.spot != h.best) continue;
                        CompactGame after = at;
                        after.Choose(c.spot);
                        if (after.phase != Phase::Over) samples[g].push_back({StageOf(at, h.best), c.rolloutMean});
                    }
                    return h.best;
                });
            }
        });
    for (auto& w : workers) w.join();
    std::array<Line, kStages> lines{};
    for (int g = 0; g < games; ++g)
        for (const Sample& s : samples[g]) lines[s.stage].Add(s.mean, finals[g]);
    std::FILE* f = std::fopen(out.c_str(), "w");
    if (!f) {
        std::perror(out.c_str());
        return 1;
    }
    std::fprintf(f, "// The coach's calibration, {a, b} per stage: final = a + b * the rollouts' mean. Made by\n");
    std::fprintf(f, "//   coach_fit_map --games %d --first-seed %llu --rollouts %lld\n", games,
                 static_cast<unsigned long long>(first), static_cast<long long>(rollouts));
    for (int s = 0; s < kStages; ++s) {
        const Line& l = lines[s];
        const double b = (l.n * l.xy - l.x * l.y) / (l.n * l.xx - l.x * l.x);
        const double a = (l.y - b * l.x) / l.n;
        std::printf("%-24s %6.0f decisions: final = %7.1f + %.3f x (mean rollouts %.0f, mean final %.0f)\n",
                    StageName(s), l.n, a, b, l.x / l.n, l.y / l.n);
        std::fprintf(f, "{%.1f, %.4f},  // %s, %.0f decisions\n", a, b, StageName(s), l.n);
    }
    std::fclose(f);
}
