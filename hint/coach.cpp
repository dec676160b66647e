/*
 * Replays a game's record on a compact position and splits the change in its expected value into
 * the luck of the rolls and the cost of the choices. For each event AssembleReview asks
 * NeedsSearch, gets a search of the position as it stands before the event, and hands both to Add,
 * which then plays the input. A running value links the steps: the value of the spot chosen is
 * what the next roll starts from.
 */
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
    // Read before the input is played, so points that input earns are not part of the starting
    // score.
    review_.startScore = position_.score;
}

void ReviewAssembly::Add(std::size_t index, const GameRecord::Event& event, const Hint* search) {
    if (astray_ || !event.outcome.Acted()) return;  // an ignored or refused input changed nothing
    const Input& input = event.input;
    if (!Allows(position_, input)) {
        // Later events are then ignored, and the review keeps the score and phase after the last
        // input that fitted.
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
            // Marks the last entry of `rolls` as pending: the next choice either fills in its luck
            // or removes it.
            rolled_ = !noMove;
        }
    } else {
        const ChoiceValue* made = nullptr;
        if (searched && search->atChoice)
            for (const ChoiceValue& c : search->choices)
                if (c.spot == input.spot) made = &c;
        if (made && !value_ && !lost_) Start(search->expected, rolls_);
        if (made && value_) {
            // With 40 before the roll and 46 expected at the choice, the luck is 6; if the spot
            // taken is worth 44, the next roll starts from 44.
            if (rolled_) {
                ReviewedRoll& r = review_.rolls.back();
                r.after = search->expected;
                r.luck = r.after - r.before;
                review_.luck += r.luck;
            }
            // A lone spot is no decision: it gets no mark and adds no cost, but its value still
            // carries on.
            if (search->choices.size() > 1) {
                ReviewedDecision d{static_cast<int>(index), rolls_, static_cast<int>(search->choices.size()), input.spot,
                                   search->best, made->expected, search->expected, made->cost, made->noise,
                                   made->withinNoise, MarkOf(made->cost, made->withinNoise), {}};
                // Needs the position the search looked at, so it must come before Choose.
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
            // Ends the searches and new entries, while the position is still played on so that the
            // final score stays current.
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
    // Outlives each callback, which returns a pointer into it; the next search replaces it only
    // after Add has returned.
    std::optional<Hint> hint;
    GameReview review = AssembleReview(record, [&](const CompactGame& position, std::size_t) -> const Hint* {
        // After a cancelled or empty search, later requests get null at once.
        if (cancelled) return nullptr;
        hint = Search(position, budget, cancel);
        cancelled = !hint || hint->cancelled;
        return cancelled ? nullptr : &*hint;
    });
    review.cancelled = cancelled;
    return review;
}

} // namespace marvolt::hint
