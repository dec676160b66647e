// The coach's numbers fit together: the 36 throws before a roll and their mean, the
// costs of the choices, and the review of a game, made at once or in the background.
#include <gtest/gtest.h>

#include <random>

#include "hint/coach.h"

namespace marvolt::hint {
namespace {

const Budget kCounted{std::chrono::nanoseconds(0), 1000, 1};

// A random game on the compact rules, as its record.
std::vector<GameEvent> RandomRecord(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<GameEvent> record;
    CompactGame game;
    while (game.phase != Phase::Over) {
        if (IsChoice(game.phase)) {
            const ChoiceList choices = game.Choices();
            const SpotId spot = choices.spot[random() % unsigned(choices.count)];
            record.push_back(GameEvent::Clicked(spot));
            game.Choose(spot);
        } else {
            const int a = int(random() % 6) + 1, b = int(random() % 6) + 1;
            record.push_back(GameEvent::Rolled(a, b));
            game.Roll(a, b);
        }
    }
    return record;
}

// The positions a record passes through, before each of its events.
std::vector<CompactGame> PositionsOf(const std::vector<GameEvent>& record) {
    std::vector<CompactGame> positions;
    CompactGame game;
    for (const GameEvent& e : record) {
        positions.push_back(game);
        if (e.kind == GameEvent::Kind::Roll) game.Roll(e.die1, e.die2);
        else game.Choose(e.spot);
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
    const std::vector<GameEvent> record = RandomRecord(11);
    const GameReview review = ReviewGame(record, kCounted);
    ASSERT_TRUE(review.over);
    EXPECT_FALSE(review.cancelled);
    int rolls = 0, decisions = 0;
    CompactGame game;
    for (const GameEvent& e : record) {
        if (e.kind == GameEvent::Kind::Roll) {
            ++rolls;
            game.Roll(e.die1, e.die2);
        } else {
            decisions += game.Choices().count > 1;
            game.Choose(e.spot);
        }
    }
    ASSERT_EQ(int(review.rolls.size()), rolls);
    ASSERT_EQ(int(review.decisions.size()), decisions);
    EXPECT_EQ(review.final, game.score);
    double luck = 0, cost = 0;
    for (const ReviewedRoll& r : review.rolls) {
        EXPECT_EQ(r.luck, r.noMove ? 0 : r.after - r.before);
        luck += r.luck;
    }
    for (const ReviewedDecision& d : review.decisions) {
        EXPECT_NEAR(d.cost, d.bestValue - d.madeValue, 1e-9);
        cost += d.cost;
        EXPECT_EQ(record[d.event].spot, d.made);
    }
    EXPECT_NEAR(review.luck, luck, 1e-6);
    EXPECT_NEAR(review.cost, cost, 1e-6);
    EXPECT_EQ(review.start, review.rolls.front().before);
    // A random player throws points away: its choices cost something.
    EXPECT_GT(review.cost, 0);
}

TEST(Coach, TheReviewStopsAtAnEventTheRulesRefuse) {
    std::vector<GameEvent> record = RandomRecord(2);
    record.resize(6);
    record.push_back(GameEvent::Clicked(SpotAt(14, 0)));  // never offered this early
    record.push_back(GameEvent::Rolled(1, 1));
    const GameReview review = ReviewGame(record, kCounted);
    EXPECT_FALSE(review.over);
    for (const ReviewedRoll& r : review.rolls) EXPECT_LT(r.event, 6);
}

TEST(Coach, TheBackgroundReviewIsTheReviewOfTheRecord) {
    const std::vector<GameEvent> record = RandomRecord(17);
    const GameReview once = ReviewGame(record, kCounted);
    Reviewer reviewer(kCounted);
    // A game abandoned halfway leaves nothing behind.
    for (std::size_t i = 0; i < record.size() / 2; ++i) reviewer.Add(RandomRecord(4)[i]);
    reviewer.Restart();
    int progress = 0;
    reviewer.SetProgress([&progress] { ++progress; });
    for (const GameEvent& e : record) reviewer.Add(e);
    ASSERT_TRUE(reviewer.WaitUpToDate(std::chrono::seconds(120)));
    const GameReview behind = reviewer.Snapshot();
    EXPECT_EQ(progress, int(record.size()));
    ASSERT_TRUE(behind.over);
    ASSERT_EQ(behind.rolls.size(), once.rolls.size());
    ASSERT_EQ(behind.decisions.size(), once.decisions.size());
    for (std::size_t i = 0; i < once.rolls.size(); ++i) EXPECT_EQ(behind.rolls[i].luck, once.rolls[i].luck);
    for (std::size_t i = 0; i < once.decisions.size(); ++i) EXPECT_EQ(behind.decisions[i].cost, once.decisions[i].cost);
    EXPECT_EQ(behind.Accounted(), once.Accounted());
}

TEST(Coach, ADroppedReviewerStopsItsSearchSoon) {
    const auto start = std::chrono::steady_clock::now();
    {
        Reviewer reviewer({std::chrono::nanoseconds(0), 1ll << 60, 1});
        reviewer.Add(GameEvent::Rolled(1, 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(reviewer.UpToDate());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

} // namespace
} // namespace marvolt::hint
