#pragma once
// What the coach's calibration tools share: a game finished by the coach as it ships,
// and tasks spread over threads.
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "hint/random.h"
#include "hint/search.h"

namespace marvolt::bench {

// The game finished by the coach from `game`, dice from `seed`.
inline int Finish(hint::CompactGame game, std::uint64_t seed, const hint::Budget& budget) {
    hint::Random dice(seed);
    return hint::PlayToEnd(game, dice, [&budget](const hint::CompactGame& g) {
        const hint::ChoiceList choices = g.Choices();
        return choices.count > 1 ? hint::Search(g, budget)->best : choices.spot[0];
    });
}

// Runs task(0) to task(tasks - 1) on `jobs` threads.
inline void Parallel(int tasks, int jobs, const std::function<void(int)>& task) {
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int t; (t = next.fetch_add(1)) < tasks;) task(t);
        });
    for (auto& w : workers) w.join();
}

} // namespace marvolt::bench
