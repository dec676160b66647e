// The coach's numbers fit together: the 36 throws before a roll and their mean, the
// costs of the choices, and the review of a game, made at once or in the background.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "game/record.h"
#include "game/seams.h"
#include "hint/coach.h"

namespace marvolt::hint {
namespace {

const Budget kCounted{std::chrono::nanoseconds(0), 1000, 1};

// A random game played on the rules, as the rules record it. `astray` adds, now and
// then, inputs that change nothing: a roll at a choice, a click before a roll, a click
// on a spot not offered, and both after "Game over".
GameRecord RandomRecord(unsigned seed, bool astray = false) {
    std::mt19937 random(seed);
    SystemSeams seams;
    Game game(seams);
    GameRecord record;
    const auto die = [&] { return int(random() % 6) + 1; };
    while (!game.IsOver()) {
        if (astray && random() % 4 == 0) {
            if (game.state().cmdRollEnabled) record.ClickTarget(game, SpotId(random() % kSpots));
            else if (random() % 3 == 0) record.RollDiceWithFaces(game, die(), die());
            else if (random() % 2) record.ClickTarget(game, SpotId(random() % kSpots));
            else {
                // A spot that takes clicks but not this one: the rules refuse it with a beep.
                std::vector<SpotId> refusing;
                for (SpotId s = 0; s < kSpots; ++s)
                    if (game.state().targetEnabled[s] && !game.Offered(s)) refusing.push_back(s);
                if (!refusing.empty()) record.ClickTarget(game, refusing[random() % refusing.size()]);
            }
            continue;
        }
        if (game.state().cmdRollEnabled) {
            record.RollDiceWithFaces(game, die(), die());
        } else {
            const SpotList choices = game.Choices();
            record.ClickTarget(game, choices[int(random() % unsigned(choices.size()))]);
        }
    }
    if (astray) {
        record.RollDiceWithFaces(game, 3, 4);
        record.ClickTarget(game, SpotId(random() % kSpots));
    }
    return record;
}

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
        EXPECT_EQ(a.made, b.made);
        EXPECT_EQ(a.best, b.best);
        EXPECT_EQ(a.cost, b.cost);
    }
    EXPECT_EQ(review.start, clean.start);
    EXPECT_EQ(review.luck, clean.luck);
    EXPECT_EQ(review.cost, clean.cost);
    EXPECT_EQ(review.final, clean.final);
}

// A window that searched only some of the positions (the coach came on halfway) gets
// the review of those: each search asked for once, the rest of the game played on.
TEST(Coach, TheReviewIsAssembledFromTheSearchesThereAre) {
    const GameRecord record = RandomRecord(29, true);
    std::map<std::size_t, Hint> searched;
    int asked = 0;
    const GameReview whole = AssembleReview(record, [&](const CompactGame& position, std::size_t event) {
        ++asked;
        return &(searched[event] = *Search(position, kCounted));
    });
    EXPECT_EQ(asked, int(whole.rolls.size() + whole.decisions.size()));
    EXPECT_EQ(searched.size(), std::size_t(asked));
    const std::size_t cut = record.events.size() / 2;
    const GameReview later = AssembleReview(record, [&](const CompactGame&, std::size_t event) -> const Hint* {
        return event < cut ? nullptr : &searched.at(event);
    });
    std::vector<ReviewedRoll> rolls;
    std::vector<ReviewedDecision> decisions;
    for (const ReviewedRoll& r : whole.rolls)
        if (std::size_t(r.event) >= cut) rolls.push_back(r);
    for (const ReviewedDecision& d : whole.decisions)
        if (std::size_t(d.event) >= cut) decisions.push_back(d);
    ASSERT_FALSE(rolls.empty());
    ASSERT_EQ(later.rolls.size(), rolls.size());
    ASSERT_EQ(later.decisions.size(), decisions.size());
    double luck = 0, cost = 0;
    for (std::size_t i = 0; i < rolls.size(); ++i) {
        EXPECT_EQ(later.rolls[i].event, rolls[i].event);
        EXPECT_EQ(later.rolls[i].luck, rolls[i].luck);
        luck += rolls[i].luck;
    }
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        EXPECT_EQ(later.decisions[i].event, decisions[i].event);
        EXPECT_EQ(later.decisions[i].cost, decisions[i].cost);
        cost += decisions[i].cost;
    }
    EXPECT_EQ(later.start, rolls.front().before);
    EXPECT_NEAR(later.luck, luck, 1e-9);
    EXPECT_NEAR(later.cost, cost, 1e-9);
    EXPECT_EQ(later.final, whole.final);
    EXPECT_TRUE(later.over);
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

TEST(Coach, TheBackgroundReviewIsTheReviewOfTheRecord) {
    const GameRecord record = RandomRecord(17, true);
    const GameReview once = ReviewGame(record, kCounted);
    Reviewer reviewer(kCounted);
    // A game abandoned halfway leaves nothing behind.
    const GameRecord abandoned = RandomRecord(4);
    for (std::size_t i = 0; i < abandoned.events.size() / 2; ++i) reviewer.Add(abandoned.events[i]);
    reviewer.Restart();
    int progress = 0;
    reviewer.SetProgress([&progress] { ++progress; });
    for (const GameRecord::Event& e : record.events) reviewer.Add(e);
    ASSERT_TRUE(reviewer.WaitUpToDate(std::chrono::seconds(120)));
    const GameReview behind = reviewer.Snapshot();
    EXPECT_EQ(progress, int(record.events.size()));
    ASSERT_TRUE(behind.over);
    ASSERT_EQ(behind.rolls.size(), once.rolls.size());
    ASSERT_EQ(behind.decisions.size(), once.decisions.size());
    for (std::size_t i = 0; i < once.rolls.size(); ++i) EXPECT_EQ(behind.rolls[i].luck, once.rolls[i].luck);
    for (std::size_t i = 0; i < once.decisions.size(); ++i) EXPECT_EQ(behind.decisions[i].cost, once.decisions[i].cost);
    EXPECT_EQ(behind.Accounted(), once.Accounted());
    EXPECT_EQ(behind.final, once.final);
}

TEST(Coach, ADroppedReviewerStopsItsSearchSoon) {
    SystemSeams seams;
    Game game(seams);
    GameRecord record;
    record.RollDiceWithFaces(game, 1, 2);
    const auto start = std::chrono::steady_clock::now();
    {
        Reviewer reviewer({std::chrono::nanoseconds(0), 1ll << 60, 1});
        reviewer.Add(record.events.front());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(reviewer.UpToDate());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

} // namespace
} // namespace marvolt::hint
