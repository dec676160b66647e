#pragma once
// The review of a game built in the background while it is played, as coach_review
// times it: Add() each event as it happens (any thread), and a worker thread searches
// one event at a time behind the game, so when the last click ends the game only that
// click's search is left. The Coach window has a pipeline of its own
// (ui/coach/search_worker.h): this is the engine's review measured on its own.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "game/record.h"
#include "hint/coach.h"

namespace marvolt::bench {

class Reviewer {
public:
    explicit Reviewer(const hint::Budget& budget);
    ~Reviewer();  // cancels the search in flight and joins the worker
    Reviewer(const Reviewer&) = delete;
    Reviewer& operator=(const Reviewer&) = delete;

    // A new game: forgets the record and drops the search in flight.
    void Restart();
    // The record's next event, as the game is played (the rules' input and outcome).
    void Add(const GameRecord::Event& event);
    // Called on the worker thread after each event is reviewed, before it counts in
    // UpToDate() and not under the lock: a window posts it to its own thread.
    void SetProgress(std::function<void()> progress);

    // What is reviewed so far, in play order.
    hint::GameReview Snapshot() const;
    // Every event added so far is reviewed.
    bool UpToDate() const;
    // Waits until UpToDate() or the timeout; true when up to date.
    bool WaitUpToDate(std::chrono::milliseconds timeout) const;

private:
    void Work(std::stop_token stop);

    hint::Budget budget_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    GameRecord record_;
    hint::ReviewAssembly assembly_;
    std::size_t reviewed_ = 0;  // events of record_ reviewed
    unsigned generation_ = 0;   // of the latest Restart()
    std::atomic<bool> cancel_{false};
    std::function<void()> progress_;
    std::jthread worker_;
};

} // namespace marvolt::bench
