#include "hint/coach.h"

#include <algorithm>
#include <optional>

namespace marvolt::hint {

namespace {

// The rules accept this event in this position.
bool Accepts(const CompactGame& game, const GameEvent& e) {
    if (e.kind == GameEvent::Kind::Roll)
        return !IsChoice(game.phase) && game.phase != Phase::Over && e.die1 >= 1 && e.die1 <= 6 &&
               e.die2 >= 1 && e.die2 <= 6;
    if (!IsChoice(game.phase)) return false;
    const ChoiceList choices = game.Choices();
    return std::find(choices.begin(), choices.end(), e.spot) != choices.end();
}

// The search an event's review needs: before every roll, and at every click with more
// than one choice. Nothing otherwise.
std::optional<Hint> Analyse(const CompactGame& game, const GameEvent& e, const Budget& budget,
                            const std::atomic<bool>* cancel) {
    if (!Accepts(game, e)) return std::nullopt;
    if (e.kind == GameEvent::Kind::Click && game.Choices().count < 2) return std::nullopt;
    return Search(game, budget, cancel);
}

// Adds the event, reviewed by `hint`, and plays it on `game`; false when the rules
// refuse it (the review ends there).
bool Apply(CompactGame& game, GameReview& review, const GameEvent& e, int index, const std::optional<Hint>& hint) {
    if (!Accepts(game, e)) return false;
    if (e.kind == GameEvent::Kind::Roll) {
        if (!hint) return false;
        const ThrowValue& t = hint->throws[(e.die1 - 1) * 6 + (e.die2 - 1)];
        ReviewedRoll r{index, e.die1, e.die2, t.noMove, hint->expected, t.expected, 0};
        r.luck = t.noMove ? 0 : r.after - r.before;
        if (review.rolls.empty()) review.start = r.before;
        review.luck += r.luck;
        review.rolls.push_back(r);
        game.Roll(e.die1, e.die2);
    } else {
        if (hint) {
            ReviewedDecision d{index, static_cast<int>(hint->choices.size()), e.spot, hint->best, 0, hint->expected, 0, 0, true};
            for (const ChoiceValue& c : hint->choices)
                if (c.spot == e.spot) {
                    d.madeValue = c.expected;
                    d.cost = c.cost;
                    d.noise = c.noise;
                    d.withinNoise = c.withinNoise;
                }
            review.cost += d.cost;
            review.decisions.push_back(d);
        }
        game.Choose(e.spot);
    }
    review.final = game.score;
    review.over = game.phase == Phase::Over;
    return true;
}

} // namespace

GameReview ReviewGame(const std::vector<GameEvent>& record, const Budget& budget, const std::atomic<bool>* cancel) {
    GameReview review;
    CompactGame game;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const std::optional<Hint> hint = Analyse(game, record[i], budget, cancel);
        if (hint && hint->cancelled) {
            review.cancelled = true;
            break;
        }
        if (!Apply(game, review, record[i], static_cast<int>(i), hint)) break;
    }
    return review;
}

Reviewer::Reviewer(const Budget& budget)
    : budget_(budget), worker_([this](std::stop_token stop) { Work(stop); }) {}

Reviewer::~Reviewer() {
    worker_.request_stop();
    cancel_ = true;
    changed_.notify_all();
}

void Reviewer::Restart() {
    std::lock_guard lock(mutex_);
    ++generation_;
    cancel_ = true;
    record_.clear();
    review_ = {};
    reviewed_ = 0;
    changed_.notify_all();
}

void Reviewer::Add(const GameEvent& event) {
    std::lock_guard lock(mutex_);
    record_.push_back(event);
    changed_.notify_all();
}

void Reviewer::SetProgress(std::function<void()> progress) {
    std::lock_guard lock(mutex_);
    progress_ = std::move(progress);
}

GameReview Reviewer::Snapshot() const {
    std::lock_guard lock(mutex_);
    return review_;
}

bool Reviewer::UpToDate() const {
    std::lock_guard lock(mutex_);
    return reviewed_ == record_.size();
}

bool Reviewer::WaitUpToDate(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return reviewed_ == record_.size(); });
}

void Reviewer::Work(std::stop_token stop) {
    CompactGame game;
    unsigned seen = ~0u;
    bool refused = false;  // the record went where the rules do not: nothing more to review
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, stop, [&] { return reviewed_ < record_.size(); });
        if (stop.stop_requested()) return;
        if (seen != generation_) {
            seen = generation_;
            game = {};
            refused = false;
        }
        cancel_ = false;
        const GameEvent event = record_[reviewed_];
        const std::size_t index = reviewed_;
        lock.unlock();
        std::optional<Hint> hint;
        if (!refused) hint = Analyse(game, event, budget_, &cancel_);
        lock.lock();
        if (stop.stop_requested()) return;
        if (seen != generation_ || (hint && hint->cancelled)) continue;  // a new game meanwhile
        if (!refused && !Apply(game, review_, event, static_cast<int>(index), hint)) refused = true;
        // Told before the event counts as reviewed, so whoever waits for UpToDate() has
        // had every progress call too.
        if (const std::function<void()> progress = progress_) {
            lock.unlock();
            progress();
            lock.lock();
            if (stop.stop_requested()) return;
            if (seen != generation_) continue;
        }
        ++reviewed_;
        changed_.notify_all();
    }
}

} // namespace marvolt::hint
