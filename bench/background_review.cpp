/*
 * A single worker takes the events in order, with reviewed_ as its cursor into record_. The mutex
 * guards the record, the assembly and the cursor, but is released around the search and the
 * progress call, so other threads can add events or restart meanwhile. Once the worker has the
 * lock back, the generation number tells it whether its result still belongs to the current game.
 */
#include "bench/background_review.h"

#include <optional>

#include "hint/search.h"

namespace marvolt::bench {

using namespace marvolt::hint;

Reviewer::Reviewer(const Budget& budget)
    : budget_(budget), worker_([this](std::stop_token stop) { Work(stop); }) {}

// worker_ is declared last and so destroyed first: its join ends before the mutex and the data the
// thread uses go away.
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
        // A copy, because Add() may reallocate the events, or Restart() clear them, while the lock
        // is released.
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
            // A Restart() during the callback has set reviewed_ to 0 and emptied the assembly;
            // counting here would make it 1 and skip the new game's first event.
            if (seen != generation_) continue;
        }
        ++reviewed_;
        changed_.notify_all();
    }
}

} // namespace marvolt::bench
