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
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/record.h"
#include "hint/marks.h"
#include "hint/reasons.h"
#include "hint/search.h"

namespace marvolt::hint {

// A click on one of two choices or more that a position offered.
struct ReviewedDecision {
    int event = 0;          // its index in the record
    int roll = 0;           // the roll it answered, counted from 1 over the rolls the rules took
    int choices = 0;        // how many the position offered
    SpotId made = kNoSpot, best = kNoSpot;
    // The value of the position (its best choice's) and of the choice made, which is
    // the value of the position after it: the next roll starts from there.
    double madeValue = 0, bestValue = 0;
    double cost = 0;        // bestValue - madeValue, never negative
    double noise = 0;       // the cost's standard error
    bool withinNoise = true;
    Mark mark = Mark::Best;  // MarkOf(cost, withinNoise)
    Reason reason;           // why it costs so much, for a choice that NeedsReason()
};

// A roll: its luck is the value after it minus the value before it. The value before
// is the value of the position the last choice led to (or, where the coach came on
// before this roll, the search's own), the value after is the one the list of the
// choice it offers shows: its best choice's. A roll that offers nothing changes
// nothing: its luck is 0.
struct ReviewedRoll {
    int event = 0;
    int roll = 0;           // counted from 1 over the rolls the rules took
    int die1 = 0, die2 = 0;
    bool noMove = false;
    int score = 0;          // the score made before it
    double before = 0, after = 0;
    double luck = 0;        // after - before
};

// Every position of the game from the first one the coach saw has one value, and
// each event moves it by the luck of a roll or the cost of a choice, so start + luck
// - cost is the value of the last position: once the game is over, its final score.
struct GameReview {
    std::vector<ReviewedDecision> decisions;  // in play order
    std::vector<ReviewedRoll> rolls;          // in play order, from the first the coach saw before it was thrown
    // Where the review starts: the roll of the first position the coach saw (the roll
    // about to be thrown, or the one whose choice it is; 1 for a game seen whole) and
    // the score made by then. 0 while the coach has seen nothing.
    int fromRoll = 0;
    int startScore = 0;
    double start = 0;   // the value of that first position
    double luck = 0;    // the sum of the rolls' luck
    double cost = 0;    // the sum of the decisions' cost: the skill figure (hint/marks.h)
    MarkCounts marks{}; // the decisions by their mark
    int final = 0;      // the score made so far; the final score once `over`
    bool over = false;  // the record reaches "Game over"
    bool cancelled = false;
    // start + luck - cost: the value of the position reached; `final` at "Game over".
    double Accounted() const { return start + luck - cost; }
};

// The review is put together from the rules' record and the coach's searches of
// the positions it needs: one at every click (a position with one choice too, since
// the roll before it needs the value after it), and before a roll only where the
// coach comes on, for the value to start from. Inputs that the rules ignored or
// refused changed nothing and are passed over. Nothing is reviewed before the first
// search (the coach was not on yet); a search missing after it ends the review there.
//
// The search of the position the record's event `event` was played in; null when
// there is none.
using SearchOf = std::function<const Hint*(const CompactGame& position, std::size_t event)>;

// The review put together one event at a time: the background review, and any window
// that has searched the game's positions already.
class ReviewAssembly {
public:
    // Where the next event is played.
    const CompactGame& position() const { return position_; }
    // The value of position() on the game's path, once the coach has seen the game:
    // at a choice the value the roll came to (none until the choice's search is
    // added), before a roll the value of the position the last choice led to.
    std::optional<double> value() const { return value_; }
    // The next event needs a search of position().
    bool NeedsSearch(const GameRecord::Event& event) const;
    // Adds the record's event `index`, with the search of position() where it needs
    // one (null: none was made), and plays it. An input the rules took but that the
    // position does not allow means the record is not of this game: the review stops.
    void Add(std::size_t index, const GameRecord::Event& event, const Hint* search);
    const GameReview& review() const { return review_; }

private:
    void Start(double value, int roll);

    CompactGame position_;
    GameReview review_;
    std::optional<double> value_;
    int rolls_ = 0;           // the rolls the rules took so far
    bool rolled_ = false;     // the last roll awaits the value of the choice it offered
    bool astray_ = false;     // the record left the rules: nothing after it is reviewed
    bool lost_ = false;       // a search was missing after the start: nothing after it is reviewed
};

// The review of a record from the start of a game, with `searchOf` asked once for each
// position that needs a search, in play order.
GameReview AssembleReview(const GameRecord& record, const SearchOf& searchOf);

// The same, searching every position with this budget: one search per position.
GameReview ReviewGame(const GameRecord& record, const Budget& budget,
                      const std::atomic<bool>* cancel = nullptr);

} // namespace marvolt::hint
