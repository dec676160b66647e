// A game's record plays again: the same inputs on a new game pass through the same
// states and say the same outcomes, event by event.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/state_diff.h"
#include "forced_seams.h"
#include "game/record.h"
#include "random_play.h"

namespace marvolt {
namespace {

TEST(GameRecord, SeededGamesReplayToEqualStatesAfterEveryEvent) {
    std::mt19937 rng(20261221);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int game = 0; game < 500; ++game) {
        // Played as the window plays: animated rolls, and clicks on anything.
        test::ForcedSeams seams;
        Game played(seams);
        GameRecord record;
        std::vector<GameState> states;
        for (int event = 0; event < 5000; ++event) {
            const test::RandomEvent e = test::NextRandomEvent(played, rng);
            if (e.roll) {
                seams.Force(e.die1, e.die2);
                record.RollDice(played);
            } else {
                record.ClickTarget(played, e.spot);
            }
            states.push_back(played.state());
            if (played.IsOver() && percent(rng) < 30) break;
        }
        // A record is a value: a copy is the same record, and plays the same.
        const GameRecord copy = record;
        ASSERT_EQ(copy, record);
        test::ForcedSeams quiet;
        Game replayed(quiet);
        ASSERT_EQ(copy.events.size(), states.size());
        for (size_t i = 0; i < copy.events.size(); ++i) {
            const Outcome outcome = Play(replayed, copy.events[i].input);
            ASSERT_EQ(outcome, copy.events[i].outcome) << "game " << game << ", event " << i;
            ASSERT_EQ(replayed.state(), states[i]) << "game " << game << ", event " << i << ":\n"
                                                   << DescribeChanges(states[i], replayed.state());
        }
        EXPECT_TRUE(replayed.IsOver() || copy.events.size() == 5000u);
    }
}

TEST(GameRecord, KeepsTheFacesOfEachRollAndTheSpotOfEachClick) {
    test::ForcedSeams seams;
    Game game(seams);
    GameRecord record;
    seams.Force(3, 5);
    record.RollDice(game);
    record.ClickTarget(game, Board::Get().FindSpot("Top3"));
    seams.Force(2, 6);
    record.RollDice(game);           // 8 permits south-east, to Dot0: Roll goes off
    record.RollDice(game);           // which takes no roll now
    record.RollDiceWithFaces(game, 4, 4);
    ASSERT_EQ(record.events.size(), 5u);
    EXPECT_EQ(record.events[0].input, Input::Roll(3, 5));
    EXPECT_EQ(record.events[0].outcome.kind, Outcome::Kind::Rolled);
    EXPECT_EQ(record.events[1].input, Input::Click(Board::Get().FindSpot("Top3")));
    EXPECT_EQ(record.events[1].outcome.kind, Outcome::Kind::Started);
    EXPECT_EQ(record.events[2].input, Input::Roll(2, 6));
    EXPECT_EQ(record.events[3].input, Input::Roll(0, 0));
    EXPECT_EQ(record.events[3].outcome.kind, Outcome::Kind::Ignored);
    EXPECT_EQ(record.events[3].outcome.refusal, Refusal::NotOffered);
    EXPECT_EQ(record.events[4].input, Input::Roll(4, 4));
    EXPECT_EQ(record.events[4].outcome, record.events[3].outcome);
}

} // namespace
} // namespace marvolt
