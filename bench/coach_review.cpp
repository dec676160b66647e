// The review of recorded games, as the window makes it in the background: each
// event's search one at a time, as the game goes. Reads the JSON lines coach_games
// writes and prints how closely start + luck - cost comes to the final score, and
// how long one event's review takes (the last click's is what is left at "Game over").
//
//   coach_review --record FILE [--games N] [--jobs J]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/record.h"
#include "game/seams.h"
#include "hint/coach.h"

using namespace marvolt;
using namespace marvolt::hint;

namespace {

// The game of one line, ["roll", 3, 5] and ["click", "Top3"] items, played again on
// the rules, which record every input with what it did.
GameRecord Parse(const std::string& line, int& final) {
    const std::size_t f = line.find("\"final\": ");
    final = f == std::string::npos ? 0 : std::atoi(line.c_str() + f + 9);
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

} // namespace

int main(int argc, char** argv) {
    std::string recordFile;
    int games = 100, jobs = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--record") recordFile = argv[i + 1];
        else if (flag == "--games") games = std::atoi(argv[i + 1]);
        else if (flag == "--jobs") jobs = std::clamp(std::atoi(argv[i + 1]), 1, 64);
        else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    std::ifstream in(recordFile);
    if (recordFile.empty() || !in) {
        std::fprintf(stderr, "usage: coach_review --record FILE [--games N] [--jobs J]\n");
        return 2;
    }
    std::vector<GameRecord> records;
    std::vector<int> finals;
    for (std::string line; records.size() < std::size_t(games) && std::getline(in, line);) {
        int final = 0;
        records.push_back(Parse(line, final));
        finals.push_back(final);
    }
    const Budget budget = ShippedBudget(1);
    std::vector<GameReview> reviews(records.size());
    std::vector<std::vector<double>> ms(records.size());
    std::vector<double> lastMs(records.size());
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int g; (g = next.fetch_add(1)) < int(records.size());) {
                // Event by event through the background reviewer, timing each.
                Reviewer reviewer(budget);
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
    double sum = 0, squares = 0, absolute = 0, luck = 0, cost = 0, start = 0;
    int n = 0, mismatched = 0;
    std::vector<double> all;
    for (std::size_t g = 0; g < records.size(); ++g) {
        const GameReview& r = reviews[g];
        if (!r.over || r.final != finals[g]) {
            ++mismatched;
            continue;
        }
        const double d = r.Accounted() - r.final;
        sum += d, squares += d * d, absolute += std::abs(d), ++n;
        luck += r.luck, cost += r.cost, start += r.start;
        all.insert(all.end(), ms[g].begin(), ms[g].end());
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
    std::printf("%d games reviewed (%d records that did not replay to their final score)\n", n, mismatched);
    std::printf("mean start %.0f, luck %+.0f, cost %.0f\n", start / n, luck / n, cost / n);
    std::printf("start + luck - cost - final: mean %+.0f, RMS %.0f, mean absolute %.0f\n", sum / n,
                std::sqrt(squares / n), absolute / n);
    std::printf("ms to review one event: median %.1f, p99 %.1f, max %.1f; the last click's: median %.1f, max %.1f\n",
                q(all, 0.5), q(all, 0.99), all.empty() ? 0.0 : all.back(), q(lastMs, 0.5), lastMs.empty() ? 0.0 : lastMs.back());
    std::printf("the last click was a decision among two choices or more in %d of %zu games\n", lastDecided, records.size());
}
