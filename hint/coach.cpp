#include "hint/coach.h"

#include <algorithm>
#include <optional>

namespace marvolt::hint {

namespace {

// The position allows this input.
bool Allows(const CompactGame& game, const Input& input) {
    if (input.kind == Input::Kind::Roll)
        return !IsChoice(game.phase) && game.phase != Phase::Over && input.die1 >= 1 && input.die1 <= 6 &&
               input.die2 >= 1 && input.die2 <= 6;
    if (!IsChoice(game.phase)) return false;
    const ChoiceList choices = game.Choices();
    return std::find(choices.begin(), choices.end(), input.spot) != choices.end();
}

} // namespace

bool ReviewAssembly::NeedsSearch(const GameRecord::Event& event) const {
    if (astray_ || lost_ || !event.outcome.Acted() || !Allows(position_, event.input)) return false;
    // Before a roll the value is known but where the coach comes on.
    return event.input.kind == Input::Kind::Click || !value_;
}

void ReviewAssembly::Start(double value, int roll) {
    value_ = value;
    review_.start = value;
    review_.fromRoll = roll;
    review_.startScore = position_.score;
}

void ReviewAssembly::Add(std::size_t index, const GameRecord::Event& event, const Hint* search) {
    if (astray_ || !event.outcome.Acted()) return;  // an ignored or refused input changed nothing
    const Input& input = event.input;
    if (!Allows(position_, input)) {
        astray_ = true;
        return;
    }
    const bool searched = search && !search->cancelled && NeedsSearch(event);
    if (input.kind == Input::Kind::Roll) {
        ++rolls_;
        if (searched && !search->atChoice) Start(search->expected, rolls_);
        const int score = position_.score;
        position_.Roll(input.die1, input.die2);
        if (value_) {
            // Its luck waits for the value of the choice it offers; one that offers none has none.
            const bool noMove = !IsChoice(position_.phase);
            review_.rolls.push_back({static_cast<int>(index), rolls_, input.die1, input.die2, noMove, score,
                                     *value_, *value_, 0});
            rolled_ = !noMove;
        }
    } else {
        const ChoiceValue* made = nullptr;
        if (searched && search->atChoice)
            for (const ChoiceValue& c : search->choices)
                if (c.spot == input.spot) made = &c;
        if (made && !value_ && !lost_) Start(search->expected, rolls_);
        if (made && value_) {
            if (rolled_) {
                ReviewedRoll& r = review_.rolls.back();
                r.after = search->expected;
                r.luck = r.after - r.before;
                review_.luck += r.luck;
            }
            if (search->choices.size() > 1) {
                ReviewedDecision d{static_cast<int>(index), rolls_, static_cast<int>(search->choices.size()), input.spot,
                                   search->best, made->expected, search->expected, made->cost, made->noise,
                                   made->withinNoise, MarkOf(made->cost, made->withinNoise), {}};
                d.reason = ReasonFor(position_, *search, input.spot);
                review_.cost += d.cost;
                ++review_.marks[static_cast<std::size_t>(d.mark)];
                review_.decisions.push_back(d);
            }
            // The position the choice leads to is worth what the choice is worth.
            value_ = made->expected;
        } else if (value_) {
            // The coach lost the game's thread: what follows cannot be added up from here.
            if (rolled_) review_.rolls.pop_back();
            value_.reset();
            lost_ = true;
        }
        rolled_ = false;
        position_.Choose(input.spot);
    }
    review_.final = position_.score;
    review_.over = position_.phase == Phase::Over;
}

GameReview AssembleReview(const GameRecord& record, const SearchOf& searchOf) {
    ReviewAssembly assembly;
    for (std::size_t i = 0; i < record.events.size(); ++i) {
        const GameRecord::Event& e = record.events[i];
        assembly.Add(i, e, assembly.NeedsSearch(e) ? searchOf(assembly.position(), i) : nullptr);
    }
    return assembly.review();
}

GameReview ReviewGame(const GameRecord& record, const Budget& budget, const std::atomic<bool>* cancel) {
    bool cancelled = false;
    std::optional<Hint> hint;
    GameReview review = AssembleReview(record, [&](const CompactGame& position, std::size_t) -> const Hint* {
        if (cancelled) return nullptr;
        hint = Search(position, budget, cancel);
        cancelled = !hint || hint->cancelled;
        return cancelled ? nullptr : &*hint;
    });
    review.cancelled = cancelled;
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
    record_ = {};
    assembly_ = {};
    reviewed_ = 0;
    changed_.notify_all();
}

void Reviewer::Add(const GameRecord::Event& event) {
    std::lock_guard lock(mutex_);
    record_.events.push_back(event);
    changed_.notify_all();
}

void Reviewer::SetProgress(std::function<void()> progress) {
    std::lock_guard lock(mutex_);
    progress_ = std::move(progress);
}

GameReview Reviewer::Snapshot() const {
    std::lock_guard lock(mutex_);
    return assembly_.review();
}

bool Reviewer::UpToDate() const {
    std::lock_guard lock(mutex_);
    return reviewed_ == record_.events.size();
}

bool Reviewer::WaitUpToDate(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return reviewed_ == record_.events.size(); });
}

void Reviewer::Work(std::stop_token stop) {
    unsigned seen = ~0u;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, stop, [&] { return reviewed_ < record_.events.size(); });
        if (stop.stop_requested()) return;
        seen = generation_;
        cancel_ = false;
        const std::size_t index = reviewed_;
        const GameRecord::Event event = record_.events[index];
        std::optional<Hint> hint;
        if (assembly_.NeedsSearch(event)) {
            const CompactGame position = assembly_.position();
            lock.unlock();
            hint = Search(position, budget_, &cancel_);
            lock.lock();
            if (stop.stop_requested()) return;
            if (seen != generation_ || (hint && hint->cancelled)) continue;  // a new game meanwhile
        }
        assembly_.Add(index, event, hint ? &*hint : nullptr);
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
