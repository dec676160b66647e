#pragma once
// The coach: what a position is worth and what each choice costs (Search, in
// hint/search.h), and the review of a whole game from its record: for every decision
// the choice made, the best and the cost; for every roll its luck; and the totals.
//
// Every value is the expected final score of a player who follows the coach from then
// on. Standard C++ only: the window runs it on a worker thread, a benchmark or a test
// without a display. Everything here is deterministic for the same record and budget
// (as long as a time budget does not cut a search short) and may be cancelled.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "game/record.h"
#include "hint/marks.h"
#include "hint/reasons.h"
#include "hint/search.h"

namespace marvolt::hint {

// A click on one of the choices a position offered.
struct ReviewedDecision {
    int event = 0;          // its index in the record
    int choices = 0;        // how many the position offered
    SpotId made = kNoSpot, best = kNoSpot;
    double madeValue = 0, bestValue = 0;
    double cost = 0;        // bestValue - madeValue, never negative
    double noise = 0;       // the cost's standard error
    bool withinNoise = true;
    Mark mark = Mark::Best;  // MarkOf(cost, withinNoise)
    Reason reason;           // why it costs so much, for a choice that NeedsReason()
};

// A roll: its luck is the value after the roll's best answer minus the value before it.
// A roll that offers nothing changes nothing: its luck is 0. Both values come from the
// one search before the roll, so a roll's luck holds no difference between two searches.
struct ReviewedRoll {
    int event = 0;
    int die1 = 0, die2 = 0;
    bool noMove = false;
    double before = 0, after = 0;
    double luck = 0;        // after - before
};

struct GameReview {
    std::vector<ReviewedDecision> decisions;  // in play order
    std::vector<ReviewedRoll> rolls;          // in play order
    double start = 0;   // the expected final score before the first roll
    double luck = 0;    // the sum of the rolls' luck
    double cost = 0;    // the sum of the decisions' cost: the skill figure (hint/marks.h)
    MarkCounts marks{}; // the decisions by their mark
    int final = 0;      // the score made so far; the final score once `over`
    bool over = false;  // the record reaches "Game over"
    bool cancelled = false;
    // start + luck - cost: equal to `final` but for the estimates' noise.
    double Accounted() const { return start + luck - cost; }
};

// The review is put together from the rules' record and one search per position it
// needs: before every roll, and at every click among two choices or more. Inputs that
// the rules ignored or refused changed nothing and are passed over.
//
// The search of the position the record's event `event` was played in; null when
// there is none, and the event then adds nothing to the review (the game goes on).
using SearchOf = std::function<const Hint*(const CompactGame& position, std::size_t event)>;

// The review put together one event at a time: the background review, and any window
// that has searched the game's positions already.
class ReviewAssembly {
public:
    // Where the next event is played.
    const CompactGame& position() const { return position_; }
    // The next event needs a search of position().
    bool NeedsSearch(const GameRecord::Event& event) const;
    // Adds the record's event `index`, with the search of position() where it needs
    // one (null: none was made), and plays it. An input the rules took but that the
    // position does not allow means the record is not of this game: the review stops.
    void Add(std::size_t index, const GameRecord::Event& event, const Hint* search);
    const GameReview& review() const { return review_; }

private:
    CompactGame position_;
    GameReview review_;
    bool astray_ = false;  // the record left the rules: nothing after it is reviewed
};

// The review of a record from the start of a game, with `searchOf` asked once for each
// position that needs a search, in play order.
GameReview AssembleReview(const GameRecord& record, const SearchOf& searchOf);

// The same, searching every position with this budget: one search per position.
GameReview ReviewGame(const GameRecord& record, const Budget& budget,
                      const std::atomic<bool>* cancel = nullptr);

// The review built in the background while the game is played: Add() each event as it
// happens (any thread), and the worker thread searches one event at a time behind the
// game, so when the last click ends the game only that click's search is left.
class Reviewer {
public:
    explicit Reviewer(const Budget& budget);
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
    GameReview Snapshot() const;
    // Every event added so far is reviewed.
    bool UpToDate() const;
    // Waits until UpToDate() or the timeout; true when up to date.
    bool WaitUpToDate(std::chrono::milliseconds timeout) const;

private:
    void Work(std::stop_token stop);

    Budget budget_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    GameRecord record_;
    ReviewAssembly assembly_;
    std::size_t reviewed_ = 0;  // events of record_ reviewed
    unsigned generation_ = 0;   // of the latest Restart()
    std::atomic<bool> cancel_{false};
    std::function<void()> progress_;
    std::jthread worker_;
};

} // namespace marvolt::hint
