// The review of recorded games. Reads the JSON lines coach_games writes, plays each
// game again on the rules (which record every input with what it did) and reviews
// it with the coach as it ships, on one thread a game. Seen whole, each game goes
// event by event through the background reviewer, as a game is reviewed while it is
// played, timing each event; with --from-roll, as if the coach had come on right
// after that roll (N, or for each game a roll drawn from its own, by --seed S), the
// positions before it never searched. Prints how far start + luck - cost is from the
// final score (by construction within a point, the rounding of a sum) and the times.
//
//   coach_review --record FILE [--games N] [--first-seed S] [--jobs J] [--json]
//                [--from-roll N | --from-roll random --seed S]
//
// --first-seed S skips the records of seeds below S. --json writes one JSON line a
// game to the standard output (the figures go to the standard error):
//   {"seed": 7, "from_roll": 5, "start": 7310.2, "start_score": 1200, "luck": 820.4,
//    "cost": 640.0, "final": 7490, "decisions": [{"roll": 5, "made": "Dot3",
//    "best": "Dot4", "cost": 310.5, "noise": 40.2}, ...]}
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/background_review.h"
#include "bench/flags.h"
#include "game/record.h"
#include "game/seams.h"
#include "hint/coach.h"
#include "hint/random.h"

using namespace marvolt;
using namespace marvolt::hint;

namespace {

// The game of one line, ["roll", 3, 5] and ["click", "Top3"] items, played again on
// the rules, which record every input with what it did.
GameRecord Parse(const std::string& line, int& final, std::uint64_t& seed) {
    const std::size_t f = line.find("\"final\": ");
    final = f == std::string::npos ? 0 : std::atoi(line.c_str() + f + 9);
    const std::size_t s = line.find("\"seed\": ");
    seed = s == std::string::npos ? 0 : std::strtoull(line.c_str() + s + 8, nullptr, 10);
    SystemSeams seams;
    Game game(seams);
    GameRecord record;
    for (std::size_t at = line.find("[\"", line.find("\"events\"")); at != std::string::npos;
         at = line.find("[\"", at + 1)) {
        if (line.compare(at, 7, "[\"roll\"") == 0) {
            int a = 0, b = 0;
            std::sscanf(line.c_str() + at + 8, " %d, %d", &a, &b);
            record.RollDiceWithFaces(game, a, b);
        } else if (line.compare(at, 8, "[\"click\"") == 0) {
            const std::size_t open = line.find('"', at + 9), close = line.find('"', open + 1);
            record.ClickTarget(game, Board::Get().FindSpot(line.substr(open + 1, close - open - 1)));
        }
    }
    return record;
}

// The review of `record` as if the coach came on right after its roll `fromRoll`:
// no search before that, the shipped one from there on, each timed into `ms`.
GameReview ReviewFrom(const GameRecord& record, int fromRoll, const Budget& budget, std::vector<double>& ms) {
    std::size_t cameOn = 0;  // the first event the coach sees
    for (int rolls = 0; cameOn < record.events.size() && rolls < fromRoll; ++cameOn) {
        const GameRecord::Event& e = record.events[cameOn];
        rolls += e.input.kind == Input::Kind::Roll && e.outcome.Acted();
    }
    std::optional<Hint> hint;
    return AssembleReview(record, [&](const CompactGame& position, std::size_t event) -> const Hint* {
        if (event < cameOn) return nullptr;
        const auto start = std::chrono::steady_clock::now();
        hint = Search(position, budget);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return &*hint;
    });
}

int RollsOf(const GameRecord& record) {
    int rolls = 0;
    for (const GameRecord::Event& e : record.events) rolls += e.input.kind == Input::Kind::Roll && e.outcome.Acted();
    return rolls;
}

} // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "coach_review --record FILE [--games N] [--first-seed S] [--jobs J] [--json]\n"
                                   "                    [--from-roll N | --from-roll random --seed S]";
    std::string recordFile, fromRollFlag;
    int games = 100, jobs = 1;
    std::uint64_t firstSeed = 0;
    std::optional<std::uint64_t> draw;
    bool json = false;
    if (!bench::ParseFlags(argc, argv,
                           {{"--record", recordFile}, {"--games", games}, {"--jobs", jobs}, {"--first-seed", firstSeed},
                            {"--from-roll", fromRollFlag}, {"--seed", draw}, {"--json", json}},
                           kUsage))
        return 2;
    jobs = std::clamp(jobs, 1, 64);
    const bool drawSeeded = draw.has_value();
    const std::uint64_t drawSeed = draw.value_or(0);
    const bool random = fromRollFlag == "random";
    const int fromRoll = random || fromRollFlag.empty() ? 0 : std::atoi(fromRollFlag.c_str());
    std::ifstream in(recordFile);
    if (recordFile.empty() || !in || (!fromRollFlag.empty() && !random && fromRoll < 1) || (random && !drawSeeded)) {
        return bench::Usage(kUsage);
    }
    std::vector<GameRecord> records;
    std::vector<int> finals;
    std::vector<std::uint64_t> seeds;
    for (std::string line; records.size() < std::size_t(games) && std::getline(in, line);) {
        int final = 0;
        std::uint64_t seed = 0;
        GameRecord record = Parse(line, final, seed);
        if (seed < firstSeed) continue;
        records.push_back(std::move(record));
        finals.push_back(final);
        seeds.push_back(seed);
    }
    const Budget budget = ShippedBudget(1);
    std::vector<GameReview> reviews(records.size());
    std::vector<int> cameOn(records.size(), 1);
    std::vector<std::vector<double>> ms(records.size());
    std::vector<double> lastMs(records.size());
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int g; (g = next.fetch_add(1)) < int(records.size());) {
                if (!fromRollFlag.empty()) {
                    Random draw(Mix(drawSeed ^ Mix(seeds[g])));
                    cameOn[g] = random ? 1 + draw.Below(std::max(1, RollsOf(records[g]))) : fromRoll;
                    reviews[g] = ReviewFrom(records[g], cameOn[g], budget, ms[g]);
                    continue;
                }
                // Event by event through the background reviewer, timing each.
                bench::Reviewer reviewer(budget);
                for (const GameRecord::Event& e : records[g].events) {
                    const auto start = std::chrono::steady_clock::now();
                    reviewer.Add(e);
                    reviewer.WaitUpToDate(std::chrono::minutes(1));
                    ms[g].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                }
                lastMs[g] = ms[g].back();
                reviews[g] = reviewer.Snapshot();
            }
        });
    for (auto& w : workers) w.join();
    double sum = 0, squares = 0, absolute = 0, worst = 0, luck = 0, cost = 0, start = 0;
    int n = 0, mismatched = 0, unseen = 0, apart = 0;
    std::vector<double> all;
    const Board& board = Board::Get();
    for (std::size_t g = 0; g < records.size(); ++g) {
        const GameReview& r = reviews[g];
        if (!r.over || r.final != finals[g]) {
            ++mismatched;
            continue;
        }
        if (r.fromRoll == 0) {
            ++unseen;  // the game ended before the coach came on
            continue;
        }
        const double d = r.Accounted() - r.final;
        sum += d, squares += d * d, absolute += std::abs(d), ++n;
        worst = std::max(worst, std::abs(d));
        apart += std::abs(d) > 1;
        luck += r.luck, cost += r.cost, start += r.start;
        all.insert(all.end(), ms[g].begin(), ms[g].end());
        if (json) {
            std::printf("{\"seed\": %llu, \"from_roll\": %d, \"start\": %.1f, \"start_score\": %d, \"luck\": %.1f, "
                        "\"cost\": %.1f, \"final\": %d, \"decisions\": [",
                        static_cast<unsigned long long>(seeds[g]), r.fromRoll, r.start, r.startScore, r.luck, r.cost, r.final);
            for (std::size_t i = 0; i < r.decisions.size(); ++i) {
                const ReviewedDecision& c = r.decisions[i];
                const std::string made(board.spot(c.made).name), best(board.spot(c.best).name);
                std::printf("%s{\"roll\": %d, \"made\": \"%s\", \"best\": \"%s\", \"cost\": %.1f, \"noise\": %.1f}",
                            i ? ", " : "", c.roll, made.c_str(), best.c_str(), c.cost, c.noise);
            }
            std::printf("]}\n");
        }
    }
    // Whether the game's last click had two choices or more: a search to wait for,
    // unless every choice ends the game (those the search values exactly, at once).
    int lastDecided = 0;
    for (std::size_t g = 0; g < records.size(); ++g)
        lastDecided += !reviews[g].decisions.empty() &&
                       std::size_t(reviews[g].decisions.back().event) + 1 == records[g].events.size();
    std::sort(all.begin(), all.end());
    std::sort(lastMs.begin(), lastMs.end());
    const auto q = [](const std::vector<double>& v, double p) { return v.empty() ? 0.0 : v[std::size_t(p * double(v.size() - 1))]; };
    FILE* report = json ? stderr : stdout;
    std::fprintf(report, "%d games reviewed (%d records that did not replay to their final score, %d over before the coach came on)\n",
                 n, mismatched, unseen);
    if (n == 0) return 1;
    std::fprintf(report, "mean start %.0f, luck %+.0f, cost %.0f\n", start / n, luck / n, cost / n);
    std::fprintf(report, "start + luck - cost - final: mean %+.3f, RMS %.3f, mean absolute %.3f, largest %.3f; %d games over 1\n",
                 sum / n, std::sqrt(squares / n), absolute / n, worst, apart);
    if (fromRollFlag.empty()) {
        std::fprintf(report, "ms to review one event: median %.1f, p99 %.1f, max %.1f; the last click's: median %.1f, max %.1f\n",
                     q(all, 0.5), q(all, 0.99), all.empty() ? 0.0 : all.back(), q(lastMs, 0.5), lastMs.empty() ? 0.0 : lastMs.back());
        std::fprintf(report, "the last click was a decision among two choices or more in %d of %zu games\n", lastDecided,
                     records.size());
    } else {
        std::fprintf(report, "ms a search: median %.1f, p99 %.1f, max %.1f\n", q(all, 0.5), q(all, 0.99),
                     all.empty() ? 0.0 : all.back());
    }
    return apart == 0 ? 0 : 1;
}
