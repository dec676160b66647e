#include "hint/search.h"

#include <algorithm>
#include <barrier>
#include <cmath>
#include <thread>

#include "hint/random.h"
#include "hint/value_table.h"

namespace marvolt::hint {

namespace {

using Clock = std::chrono::steady_clock;

// The calibration: per stage, final = a + b * (the mean of the greedy rollouts), fitted
// by bench/coach_fit_map on games the coach played.
struct Line { double a, b; };
constexpr std::array<Line, kStages> kLines = {{
#include "hint/value_map.inc"
}};

// A choice under evaluation: the position after it, and what its rollouts made.
struct Candidate {
    int group;
    SpotId spot;
    CompactGame after;
    int stage;  // of the calibration: the ball that chose, and whether the spot is in the lower half
    bool active = true;
    std::int64_t n = 0;
    double sum = 0;
    std::vector<std::int16_t> round;  // this round's final scores, rollout by rollout
    double Mean() const { return n ? sum / double(n) : double(after.score); }
};

// The choices of the position; its value is its best choice's.
struct Group {
    std::vector<int> members;
    // Paired differences of every two members over their common rollouts, for pruning.
    std::vector<double> diffSum, diffSquares;  // index a * size + b
};

constexpr int kChunk = 16;             // rollouts a worker takes at a time
constexpr int kRoundRollouts = 1024;   // rollouts in a round, shared among the active choices
constexpr std::int64_t kMinBeforePruning = 1024;
constexpr double kPruneSigmas = 3.5;   // how far behind the leader a choice must be to stop
constexpr std::int64_t kSettled = 4096;  // a lone choice is known well enough after this

class SearchRun {
public:
    // A choice position: its choices make the one group.
    SearchRun(const CompactGame& game, const Budget& budget, const std::atomic<bool>* cancel)
        : budget_(budget), cancel_(cancel), seed_(SeedOf(game)) {
        AddGroup(game);
    }

    Hint Run() {
        start_ = Clock::now();
        const int threads = std::clamp(budget_.threads, 1, 4);
        std::barrier sync(threads);
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back([&] {
                for (;;) {
                    sync.arrive_and_wait();
                    if (stop_) return;
                    Work();
                    sync.arrive_and_wait();
                }
            });
        Hint hint;
        for (;;) {
            PlanRound(hint.rounds > 0);
            if (threads > 1) sync.arrive_and_wait();
            Work();
            if (threads > 1) sync.arrive_and_wait();
            if (Cancelled()) {
                hint.cancelled = true;
                break;
            }
            // A round the deadline cut short is dropped whole: every choice keeps the
            // same rollouts, those of the rounds before.
            if (late_.load(std::memory_order_relaxed)) {
                hint.outOfTime = true;
                break;
            }
            FinishRound();
            ++hint.rounds;
            if (Done(hint)) break;
        }
        stop_ = true;
        if (threads > 1) sync.arrive_and_wait();
        for (auto& h : helpers) h.join();
        Report(hint);
        return hint;
    }

private:
    void AddGroup(const CompactGame& game) {
        Group group{{}, {}, {}};
        for (const SpotId spot : game.Choices()) {
            CompactGame after = game;
            after.Choose(spot);
            group.members.push_back(static_cast<int>(candidates_.size()));
            candidates_.push_back({static_cast<int>(groups_.size()), spot, after, StageOf(game, spot), true, 0, 0.0, {}});
        }
        const std::size_t size = group.members.size();
        group.diffSum.assign(size * size, 0.0);
        group.diffSquares.assign(size * size, 0.0);
        groups_.push_back(std::move(group));
    }

    bool Cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }

    // Every active choice plays rollouts [first_, first_ + size_) this round; a round
    // after the first may be cut short by the deadline.
    void PlanRound(bool mayBeLate) {
        mayBeLate_ = mayBeLate && budget_.time.count() > 0;
        int active = 0;
        for (const Candidate& c : candidates_) active += c.active;
        // A budget smaller than a round is a round of that size.
        const std::int64_t round = budget_.rollouts > 0 ? std::min<std::int64_t>(kRoundRollouts, budget_.rollouts)
                                                        : kRoundRollouts;
        size_ = std::max(kChunk, int(round) / std::max(active, 1) / kChunk * kChunk);
        jobs_.clear();
        for (int i = 0; i < static_cast<int>(candidates_.size()); ++i) {
            if (!candidates_[i].active) continue;
            candidates_[i].round.assign(size_, 0);
            for (int k = 0; k < size_; k += kChunk) jobs_.push_back({i, k});
        }
        next_.store(0, std::memory_order_relaxed);
    }

    void Work() {
        for (;;) {
            const std::size_t j = next_.fetch_add(1, std::memory_order_relaxed);
            if (j >= jobs_.size() || Cancelled()) return;
            if (mayBeLate_ && Clock::now() - start_ >= budget_.time) {
                late_.store(true, std::memory_order_relaxed);
                return;
            }
            Candidate& c = candidates_[jobs_[j].candidate];
            for (int k = jobs_[j].offset; k < jobs_[j].offset + kChunk; ++k)
                c.round[k] = static_cast<std::int16_t>(
                    GreedyPlayout(c.after, Mix(seed_ + std::uint64_t(first_ + k)), LearnedWeights()));
        }
    }

    void FinishRound() {
        for (Group& g : groups_) {
            const std::size_t size = g.members.size();
            for (std::size_t a = 0; a < size; ++a) {
                Candidate& ca = candidates_[g.members[a]];
                if (!ca.active) continue;
                for (std::size_t b = a + 1; b < size; ++b) {
                    const Candidate& cb = candidates_[g.members[b]];
                    if (!cb.active) continue;
                    double s = 0, q = 0;
                    for (int k = 0; k < size_; ++k) {
                        const double d = double(ca.round[k]) - double(cb.round[k]);
                        s += d;
                        q += d * d;
                    }
                    g.diffSum[a * size + b] += s;
                    g.diffSquares[a * size + b] += q;
                }
            }
            for (const int i : g.members) {
                Candidate& c = candidates_[i];
                if (!c.active) continue;
                for (const std::int16_t x : c.round) c.sum += x;
                c.n += size_;
                rollouts_ += size_;
            }
            Prune(g);
        }
        first_ += size_;
    }

    // A choice stops once the leader is ahead of it by more than the paired noise.
    void Prune(Group& g) {
        const std::size_t size = g.members.size();
        int leader = -1;
        for (std::size_t a = 0; a < size; ++a) {
            const Candidate& c = candidates_[g.members[a]];
            if (c.active && (leader < 0 || c.Mean() > candidates_[g.members[leader]].Mean())) leader = int(a);
        }
        if (leader < 0 || candidates_[g.members[leader]].n < kMinBeforePruning) return;
        for (std::size_t b = 0; b < size; ++b) {
            Candidate& c = candidates_[g.members[b]];
            if (!c.active || int(b) == leader) continue;
            const std::size_t a = std::size_t(leader);
            const double sign = a < b ? 1.0 : -1.0;
            const std::size_t pair = std::min(a, b) * size + std::max(a, b);
            const double n = double(c.n);
            const double mean = sign * g.diffSum[pair] / n;
            const double variance = std::max(0.0, g.diffSquares[pair] / n - mean * mean);
            if (mean > kPruneSigmas * std::sqrt(variance / n)) c.active = false;
        }
    }

    bool Done(Hint& hint) const {
        if (budget_.rollouts > 0 && rollouts_ >= budget_.rollouts) return true;
        if (budget_.time.count() > 0 && Clock::now() - start_ >= budget_.time) return hint.outOfTime = true;
        if (budget_.rollouts <= 0 && budget_.time.count() <= 0) return true;
        // Nothing left to compare: every throw has one choice standing, known well enough.
        for (const Group& g : groups_) {
            int active = 0;
            std::int64_t n = 0;
            for (const int i : g.members)
                if (candidates_[i].active) {
                    ++active;
                    n = candidates_[i].n;
                }
            if (active > 1 || (active == 1 && n < kSettled)) return false;
        }
        return true;
    }

    // The standard error of the paired difference of members a and b of a group, over
    // the rollouts they had in common.
    double PairNoise(const Group& g, std::size_t a, std::size_t b) const {
        const std::size_t size = g.members.size();
        const std::size_t pair = std::min(a, b) * size + std::max(a, b);
        const double n = double(std::min(candidates_[g.members[a]].n, candidates_[g.members[b]].n));
        if (n < 2) return 0;
        const double mean = g.diffSum[pair] / n;
        return std::sqrt(std::max(0.0, g.diffSquares[pair] / n - mean * mean) / n);
    }

    // What the rollouts of a choice make it worth to a player who follows the coach:
    // every choice that goes on through the line of the leader's stage, so the order
    // stays the rollouts' and a cost is on the values' scale; a choice that ends the
    // game is worth its score exactly. Also the line's slope, which scales the noise.
    std::vector<double> Shown(const Group& g, double& slope) const {
        std::vector<double> shown(g.members.size());
        const Candidate* lead = nullptr;
        for (const int i : g.members) {
            const Candidate& c = candidates_[i];
            if (c.after.phase == Phase::Over) continue;
            if (!lead || (c.active && !lead->active) || (c.active == lead->active && c.Mean() > lead->Mean()))
                lead = &c;
        }
        const Line line = lead ? kLines[lead->stage] : Line{0, 1};
        slope = line.b;
        for (std::size_t a = 0; a < g.members.size(); ++a) {
            const Candidate& c = candidates_[g.members[a]];
            shown[a] = c.after.phase == Phase::Over ? double(c.after.score) : line.a + line.b * c.Mean();
        }
        return shown;
    }

    // The best of a group: among the choices still standing, since a pruned one fell
    // behind on its rollouts.
    std::size_t BestOf(const Group& g, const std::vector<double>& shown) const {
        std::size_t best = 0;
        for (std::size_t a = 1; a < g.members.size(); ++a) {
            const bool active = candidates_[g.members[a]].active, bestActive = candidates_[g.members[best]].active;
            if ((active && !bestActive) || (active == bestActive && shown[a] > shown[best])) best = a;
        }
        return best;
    }

    void Report(Hint& hint) const {
        hint.atChoice = true;
        hint.rollouts = rollouts_;
        const Group& g = groups_.front();
        if (g.members.empty()) return;
        double slope = 1;
        const std::vector<double> shown = Shown(g, slope);
        const std::size_t bestAt = BestOf(g, shown);
        hint.best = candidates_[g.members[bestAt]].spot;
        hint.expected = shown[bestAt];
        for (std::size_t a = 0; a < g.members.size(); ++a) {
            const Candidate& c = candidates_[g.members[a]];
            // A choice that fell clearly behind is never worth more than the best, so
            // its value is the best's less its cost, to the point.
            const double value = std::min(shown[a], shown[bestAt]);
            ChoiceValue v{c.spot, value, shown[bestAt] - value, 0, true, c.n, c.Mean()};
            if (a != bestAt) {
                v.noise = slope * PairNoise(g, a, bestAt);
                v.withinNoise = v.cost <= 2 * v.noise;
            }
            hint.choices.push_back(v);
        }
    }

    struct Job { int candidate; int offset; };

    Budget budget_;
    const std::atomic<bool>* cancel_;
    std::uint64_t seed_;
    std::vector<Candidate> candidates_;
    std::vector<Group> groups_;
    std::vector<Job> jobs_;
    std::atomic<std::size_t> next_{0};
    std::int64_t first_ = 0;  // the first rollout of this round
    int size_ = 0;            // rollouts per active choice this round
    std::int64_t rollouts_ = 0;
    bool stop_ = false;
    Clock::time_point start_;
    bool mayBeLate_ = false;
    std::atomic<bool> late_{false};  // a worker found the deadline passed during the round
};

} // namespace

Budget ShippedBudget(int threads) {
    return {std::chrono::milliseconds(85), 50000, threads};
}

std::uint64_t SeedOf(const CompactGame& game) {
    // Field by field, so padding never reaches the seed; the dice only count at a
    // choice, since before a roll the last roll no longer matters, and there in either
    // order, since 2 and 5 offer what 5 and 2 do: the map before the roll searched one.
    std::uint64_t h = 0x6A09E667F3BCC908ull;
    const auto add = [&h](std::uint64_t v) { h = Mix(h ^ v) + 0x9E3779B97F4A7C15ull; };
    for (const Ball b : game.colour) add(static_cast<std::uint64_t>(b));
    for (const std::uint8_t f : game.filled) add(f);
    add(game.yellowSections);
    add(game.blueSections);
    add(static_cast<std::uint64_t>(game.score));
    add(static_cast<std::uint64_t>(game.position + 1));
    add(game.blue);
    add(static_cast<std::uint64_t>(game.phase));
    if (IsChoice(game.phase)) {
        add(std::min(game.die1, game.die2));
        add(std::max(game.die1, game.die2));
    }
    return h;
}

std::optional<Hint> Search(const CompactGame& game, const Budget& budget, const std::atomic<bool>* cancel) {
    if (game.phase == Phase::Over) return std::nullopt;
    if (IsChoice(game.phase)) return SearchRun(game, budget, cancel).Run();
    // Before a roll: each unordered throw's choice searched as it would be after the roll.
    Hint hint;
    double total = 0;
    int moves = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = a; b <= 6; ++b) {
            CompactGame rolled = game;
            rolled.Roll(a, b);
            if (!IsChoice(rolled.phase)) continue;
            const Hint answer = SearchRun(rolled, budget, cancel).Run();
            hint.rollouts += answer.rollouts;
            hint.rounds += answer.rounds;
            hint.outOfTime = hint.outOfTime || answer.outOfTime;
            if (answer.cancelled) {
                hint.cancelled = true;
                return hint;
            }
            for (const int i : {(a - 1) * 6 + (b - 1), (b - 1) * 6 + (a - 1)}) {
                ThrowValue& t = hint.throws[std::size_t(i)];
                t.answer = answer.best;
                t.expected = answer.expected;
                t.choices = answer.choices;
            }
            total += (a == b ? 1 : 2) * answer.expected;
            moves += a == b ? 1 : 2;
        }
    hint.expected = moves ? total / moves : double(game.score);
    for (int i = 0; i < 36; ++i) {
        ThrowValue& t = hint.throws[std::size_t(i)];
        t.die1 = i / 6 + 1;
        t.die2 = i % 6 + 1;
        t.noMove = t.answer == kNoSpot;
        if (t.noMove) t.expected = hint.expected;
    }
    hint.noMoveChance = (36 - moves) / 36.0;
    return hint;
}

std::optional<Hint> AnswerOf(const Hint& beforeRoll, int die1, int die2) {
    if (beforeRoll.atChoice || beforeRoll.cancelled || die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return std::nullopt;
    const ThrowValue& t = beforeRoll.throws[std::size_t((die1 - 1) * 6 + (die2 - 1))];
    if (t.noMove || t.choices.empty()) return std::nullopt;
    Hint hint;
    hint.atChoice = true;
    hint.choices = t.choices;
    hint.best = t.answer;
    hint.expected = t.expected;
    for (const ChoiceValue& c : t.choices) hint.rollouts += c.rollouts;
    hint.outOfTime = beforeRoll.outOfTime;
    return hint;
}

} // namespace marvolt::hint
