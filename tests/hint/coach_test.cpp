// The coach's numbers fit together: the 36 throws before a roll and their mean, the
// costs of the choices, and the review of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "game/record.h"
#include "game/seams.h"
#include "common/random_record.h"
#include "hint/coach.h"

namespace marvolt::hint {
namespace {

using test::RandomRecord;

const Budget kCounted{std::chrono::nanoseconds(0), 1000, 1};

// The positions a record passes through, before each input the rules took.
std::vector<CompactGame> PositionsOf(const GameRecord& record) {
    std::vector<CompactGame> positions;
    CompactGame game;
    for (const GameRecord::Event& e : record.events) {
        if (!e.outcome.Acted()) continue;
        positions.push_back(game);
        if (e.input.kind == Input::Kind::Roll) game.Roll(e.input.die1, e.input.die2);
        else game.Choose(e.input.spot);
    }
    return positions;
}

TEST(Coach, BeforeARollEachThrowHasItsBestAnswerAndTheMeanIsTheExpectedScore) {
    int rolls = 0, withoutMove = 0;
    for (const CompactGame& position : PositionsOf(RandomRecord(3))) {
        if (IsChoice(position.phase)) continue;
        ++rolls;
        const Hint hint = *Search(position, kCounted);
        ASSERT_FALSE(hint.atChoice);
        double sum = 0;
        int noMove = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                const ThrowValue& t = hint.throws[(a - 1) * 6 + (b - 1)];
                EXPECT_EQ(t.die1, a);
                EXPECT_EQ(t.die2, b);
                CompactGame rolled = position;
                rolled.Roll(a, b);
                EXPECT_EQ(t.noMove, !IsChoice(rolled.phase));
                if (t.noMove) {
                    EXPECT_EQ(t.answer, kNoSpot);
                    EXPECT_EQ(t.expected, hint.expected);
                } else {
                    const ChoiceList choices = rolled.Choices();
                    EXPECT_NE(std::find(choices.begin(), choices.end(), t.answer), choices.end());
                    // The two orders of one throw are the same throw.
                    EXPECT_EQ(t.expected, hint.throws[(b - 1) * 6 + (a - 1)].expected);
                }
                noMove += t.noMove;
                sum += t.expected;
            }
        withoutMove += noMove > 0;
        EXPECT_DOUBLE_EQ(hint.noMoveChance, noMove / 36.0);
        EXPECT_NEAR(sum / 36, hint.expected, 1e-6);
    }
    EXPECT_GT(rolls, 20);
    EXPECT_GT(withoutMove, 0);  // the case that a mean over the throws with a move only gets wrong
}

TEST(Coach, EachChoiceCostsWhatItLosesAgainstTheBest) {
    int choices = 0, apart = 0;
    for (const CompactGame& position : PositionsOf(RandomRecord(5))) {
        if (!IsChoice(position.phase) || position.Choices().count < 2) continue;
        const Hint hint = *Search(position, kCounted);
        ASSERT_TRUE(hint.atChoice);
        for (const ChoiceValue& c : hint.choices) {
            ++choices;
            EXPECT_GE(c.cost, 0);
            EXPECT_NEAR(c.cost, hint.expected - c.expected, 1e-9);
            EXPECT_GE(c.noise, 0);
            EXPECT_EQ(c.withinNoise, c.cost <= 2 * c.noise);
            if (c.spot == hint.best) {
                EXPECT_EQ(c.cost, 0);
            }
            apart += !c.withinNoise;
        }
    }
    EXPECT_GT(choices, 20);
    EXPECT_GT(apart, 0);
}

TEST(Coach, TheReviewAccountsForEveryRollAndDecision) {
    const GameRecord record = RandomRecord(11);
    const GameReview review = ReviewGame(record, kCounted);
    ASSERT_TRUE(review.over);
    EXPECT_FALSE(review.cancelled);
    int rolls = 0, decisions = 0;
    CompactGame game;
    for (const GameRecord::Event& e : record.events) {
        if (e.input.kind == Input::Kind::Roll) {
            ++rolls;
            game.Roll(e.input.die1, e.input.die2);
        } else {
            decisions += game.Choices().count > 1;
            game.Choose(e.input.spot);
        }
    }
    ASSERT_EQ(int(review.rolls.size()), rolls);
    ASSERT_EQ(int(review.decisions.size()), decisions);
    EXPECT_EQ(review.final, game.score);
    EXPECT_EQ(review.final, record.events.back().outcome.finalScore);
    double luck = 0, cost = 0;
    for (const ReviewedRoll& r : review.rolls) {
        EXPECT_EQ(r.luck, r.noMove ? 0 : r.after - r.before);
        EXPECT_EQ(record.events[std::size_t(r.event)].input, Input::Roll(r.die1, r.die2));
        EXPECT_EQ(r.noMove, record.events[std::size_t(r.event)].outcome.noMoves);
        luck += r.luck;
    }
    for (const ReviewedDecision& d : review.decisions) {
        EXPECT_NEAR(d.cost, d.bestValue - d.madeValue, 1e-9);
        cost += d.cost;
        EXPECT_EQ(record.events[std::size_t(d.event)].input, Input::Click(d.made));
        // The roll it answered: the rolls before it, this game's first counted 1.
        EXPECT_EQ(d.roll, std::count_if(record.events.begin(), record.events.begin() + d.event,
                                        [](const GameRecord::Event& e) { return e.input.kind == Input::Kind::Roll; }));
    }
    EXPECT_NEAR(review.luck, luck, 1e-6);
    EXPECT_NEAR(review.cost, cost, 1e-6);
    EXPECT_EQ(review.start, review.rolls.front().before);
    // A random player throws points away: its choices cost something.
    EXPECT_GT(review.cost, 0);
}

// Inputs the rules ignored or refused changed nothing: the review of a game played
// with them is the review of the same game without them, event for event.
TEST(Coach, TheReviewPassesOverInputsTheRulesIgnoredOrRefused) {
    const GameRecord astray = RandomRecord(23, true);
    GameRecord played;  // the same game, only the inputs that acted
    std::vector<std::size_t> indexIn;  // played's event i is astray's event indexIn[i]
    int ignored = 0, refused = 0;
    for (std::size_t i = 0; i < astray.events.size(); ++i) {
        const Outcome& outcome = astray.events[i].outcome;
        ignored += outcome.kind == Outcome::Kind::Ignored;
        refused += outcome.kind == Outcome::Kind::Refused;
        if (!outcome.Acted()) continue;
        played.events.push_back(astray.events[i]);
        indexIn.push_back(i);
    }
    ASSERT_GT(ignored, 5);
    ASSERT_GT(refused, 5);
    // Without them the game goes exactly as it went.
    SystemSeams seams;
    Game replay(seams);
    for (const GameRecord::Event& e : played.events) ASSERT_EQ(Play(replay, e.input), e.outcome);

    const GameReview clean = ReviewGame(played, kCounted);
    const GameReview review = ReviewGame(astray, kCounted);
    ASSERT_TRUE(review.over);
    ASSERT_EQ(review.rolls.size(), clean.rolls.size());
    ASSERT_EQ(review.decisions.size(), clean.decisions.size());
    for (std::size_t i = 0; i < clean.rolls.size(); ++i) {
        const ReviewedRoll &a = review.rolls[i], &b = clean.rolls[i];
        EXPECT_EQ(std::size_t(a.event), indexIn[std::size_t(b.event)]);
        EXPECT_EQ(a.before, b.before);
        EXPECT_EQ(a.after, b.after);
        EXPECT_EQ(a.luck, b.luck);
    }
    for (std::size_t i = 0; i < clean.decisions.size(); ++i) {
        const ReviewedDecision &a = review.decisions[i], &b = clean.decisions[i];
        EXPECT_EQ(std::size_t(a.event), indexIn[std::size_t(b.event)]);
        EXPECT_EQ(a.roll, b.roll) << "a refused roll is no roll";
        EXPECT_EQ(a.made, b.made);
        EXPECT_EQ(a.best, b.best);
        EXPECT_EQ(a.cost, b.cost);
    }
    EXPECT_EQ(review.start, clean.start);
    EXPECT_EQ(review.luck, clean.luck);
    EXPECT_EQ(review.cost, clean.cost);
    EXPECT_EQ(review.final, clean.final);
}

// Every position has one value: a choice's value is the value of the position it
// leads to, so the next roll starts from it, and a cost is exactly the drop from the
// best choice's value to the value from there. Summed over a game, start + luck -
// cost is the final score, for a player who throws points away, with inputs the
// rules refused among them, and for one who follows the coach.
TEST(Coach, ACostIsTheDropItCausesAndTheReviewAddsUpToTheFinalScore) {
    struct Case { const char* what; GameRecord record; };
    GameRecord coached;
    {
        SystemSeams seams;
        Game game(seams);
        std::mt19937 dice(41);
        while (!game.IsOver()) {
            if (game.state().cmdRollEnabled) {
                coached.RollDiceWithFaces(game, int(dice() % 6) + 1, int(dice() % 6) + 1);
            } else {
                const SpotList choices = game.Choices();
                coached.ClickTarget(game, choices.size() > 1 ? Search(CompactGame::From(game.state()), kCounted)->best
                                                             : choices[0]);
            }
        }
    }
    const Case cases[] = {{"random choices", RandomRecord(31)},
                          {"random choices and inputs the rules passed over", RandomRecord(37, true)},
                          {"the coach's choices", coached}};
    for (const Case& c : cases) {
        const GameReview review = ReviewGame(c.record, kCounted);
        ASSERT_TRUE(review.over) << c.what;
        EXPECT_EQ(review.fromRoll, 1) << c.what;
        EXPECT_EQ(review.startScore, 0) << c.what;
        EXPECT_NEAR(review.Accounted(), review.final, 1e-6) << c.what;
        int costly = 0;
        for (const ReviewedDecision& d : review.decisions) {
            EXPECT_NEAR(d.bestValue - d.madeValue, d.cost, 1e-9) << c.what;
            // The next roll starts from the value of the choice made.
            const auto next = std::find_if(review.rolls.begin(), review.rolls.end(),
                                           [&](const ReviewedRoll& r) { return r.event > d.event; });
            if (next == review.rolls.end()) {
                EXPECT_EQ(d.madeValue, review.final) << c.what << ": the last choice ends the game";
                continue;
            }
            EXPECT_EQ(next->before, d.madeValue) << c.what << ", event " << d.event;
            costly += !d.withinNoise;
        }
        // And a roll comes to the value of the choice it offers: the next roll's value
        // before is this one's after, less the cost between them.
        for (std::size_t i = 0; i + 1 < review.rolls.size(); ++i) {
            double between = 0;
            for (const ReviewedDecision& d : review.decisions)
                if (d.event > review.rolls[i].event && d.event < review.rolls[i + 1].event) between += d.cost;
            EXPECT_NEAR(review.rolls[i + 1].before, review.rolls[i].after - between, 1e-9) << c.what << ", roll " << i;
        }
        if (c.record.events.size() != coached.events.size()) {
            EXPECT_GT(costly, 0) << c.what << ": a random player throws points away";
        }
    }
}

// Turned on during a game, the coach reviews from the first position it saw: that
// position's value and the score made by then, no decision before it and none twice,
// adding up to the final score; every position that both it and the whole review
// cover has the same decision and cost. The coach may come on before a roll or at a
// choice, after a roll that offered nothing, or at the last click.
TEST(Coach, AReviewStartedDuringTheGameAddsUpFromWhereItStarted) {
    const GameRecord record = RandomRecord(29, true);
    std::map<std::size_t, Hint> searched;  // by event: each position searched once
    const auto searchOf = [&](const CompactGame& position, std::size_t event) {
        const auto known = searched.find(event);
        return &(known != searched.end() ? known->second : (searched[event] = *Search(position, kCounted)));
    };
    const GameReview whole = AssembleReview(record, searchOf);
    ASSERT_TRUE(whole.over);
    EXPECT_NEAR(whole.Accounted(), whole.final, 1e-6);
    // The events where the coach may come on: every event that acted, the last among them.
    std::vector<std::size_t> acted;
    for (std::size_t i = 0; i < record.events.size(); ++i)
        if (record.events[i].outcome.Acted()) acted.push_back(i);
    int beforeRoll = 0, atChoice = 0;
    for (std::size_t k = 1; k < acted.size(); k += 3) {
        const std::size_t cameOn = acted[k];
        const GameReview later = AssembleReview(record, [&](const CompactGame& position, std::size_t event) -> const Hint* {
            return event < cameOn ? nullptr : searchOf(position, event);
        });
        const GameRecord::Event& first = record.events[cameOn];
        (first.input.kind == Input::Kind::Roll ? beforeRoll : atChoice) += 1;
        // The roll it comes on at, and the score then.
        int rolls = 0;
        CompactGame position;
        for (std::size_t i = 0; i < cameOn; ++i) {
            const GameRecord::Event& e = record.events[i];
            if (!e.outcome.Acted()) continue;
            if (e.input.kind == Input::Kind::Roll) ++rolls, position.Roll(e.input.die1, e.input.die2);
            else position.Choose(e.input.spot);
        }
        const std::string at = "from event " + std::to_string(cameOn);
        EXPECT_EQ(later.fromRoll, first.input.kind == Input::Kind::Roll ? rolls + 1 : rolls) << at;
        EXPECT_EQ(later.startScore, position.score) << at;
        EXPECT_TRUE(later.over) << at;
        EXPECT_EQ(later.final, whole.final) << at;
        EXPECT_NEAR(later.Accounted(), later.final, 1e-6) << at;
        // The whole review's decisions from there on, each once, with the same cost.
        std::vector<const ReviewedDecision*> covered;
        for (const ReviewedDecision& d : whole.decisions)
            if (std::size_t(d.event) >= cameOn) covered.push_back(&d);
        ASSERT_EQ(later.decisions.size(), covered.size()) << at;
        for (std::size_t i = 0; i < covered.size(); ++i) {
            EXPECT_EQ(later.decisions[i].event, covered[i]->event) << at;
            EXPECT_EQ(later.decisions[i].made, covered[i]->made) << at;
            EXPECT_EQ(later.decisions[i].cost, covered[i]->cost) << at;
        }
        // Its start is the value the whole review gives that position.
        const auto roll = std::find_if(whole.rolls.begin(), whole.rolls.end(),
                                       [&](const ReviewedRoll& r) { return std::size_t(r.event) >= cameOn; });
        const auto decision = std::find_if(whole.decisions.begin(), whole.decisions.end(),
                                           [&](const ReviewedDecision& d) { return std::size_t(d.event) >= cameOn; });
        if (first.input.kind == Input::Kind::Click && decision != whole.decisions.end() &&
            std::size_t(decision->event) == cameOn) {
            EXPECT_EQ(later.start, decision->bestValue) << at;
        }
        if (first.input.kind == Input::Kind::Roll && roll != whole.rolls.end() && std::size_t(roll->event) == cameOn) {
            // Before a roll the coach's own value of the position: the mean of the map.
            EXPECT_EQ(later.start, searched.at(cameOn).expected) << at;
            ASSERT_FALSE(later.rolls.empty()) << at;
            EXPECT_EQ(later.rolls.front().event, int(cameOn)) << at;
        }
    }
    EXPECT_GT(beforeRoll, 3);
    EXPECT_GT(atChoice, 3);
}

// A record that the rules say acted where the position allows no such input is not
// a record of this game: nothing after it is reviewed.
TEST(Coach, TheReviewStopsWhereARecordLeavesTheRules) {
    GameRecord record = RandomRecord(2);
    record.events.resize(6);
    Outcome moved;
    moved.kind = Outcome::Kind::Moved;
    record.Add(Input::Click(SpotAt(14, 0)), moved);  // never offered this early
    Outcome rolled;
    rolled.kind = Outcome::Kind::Rolled;
    record.Add(Input::Roll(1, 1), rolled);
    const GameReview review = ReviewGame(record, kCounted);
    EXPECT_FALSE(review.over);
    ASSERT_FALSE(review.rolls.empty());
    for (const ReviewedRoll& r : review.rolls) EXPECT_LT(r.event, 6);
}


} // namespace
} // namespace marvolt::hint
