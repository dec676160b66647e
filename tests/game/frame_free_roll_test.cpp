// RollDiceWithFaces, the roll that simulations make: the animated roll is its
// sixteen frames and then this same roll, so with the same faces both leave the
// same state.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "play_helpers.h"
#include "random_play.h"

namespace marvolt {
namespace {

TEST(FrameFreeRoll, LeavesWhatTheAnimatedRollLeavesForEveryThrowFromManyPositions) {
    int rolled = 0;
    for (const GameState& state : test::StatesOfRandomGames(7, 60)) {
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2) {
                test::ForcedSeams framed, frameFree;
                Game animated(framed, state), simulated(frameFree, state);
                framed.Force(d1, d2);
                animated.RollDice();
                simulated.RollDiceWithFaces(d1, d2);
                ASSERT_EQ(FirstDifference(animated.state(), simulated.state()), "")
                    << d1 << " and " << d2 << " in\n" << Describe(state);
                ASSERT_EQ(frameFree.changes + frameFree.sleeps + frameFree.reseeds + frameFree.beeps, 0)
                    << "the frame-free roll touched its seams";
                rolled += animated.state() != state;
            }
    }
    EXPECT_GT(rolled, 0) << "no position took a roll";
}

TEST(FrameFreeRoll, IgnoresFacesNoDieHas) {
    for (const auto& [d1, d2] : {std::pair{0, 3}, {3, 0}, {7, 1}, {1, 7}, {-1, -1}, {6, 100}}) {
        test::Play p;
        const GameState before = p.state;
        p.game.RollDiceWithFaces(d1, d2);
        EXPECT_EQ(FirstDifference(before, p.state), "") << d1 << " and " << d2;
    }
}

// The same random player drives two games, one rolling with frames and one without;
// after every event the two states are equal.
TEST(FrameFreeRoll, ThousandsOfSeededGamesPlayTheSameAnimatedAndFrameFree) {
    std::mt19937 rng(20261220);
    for (int i = 0; i < 2000; ++i) {
        test::ForcedSeams framed, frameFree;
        Game animated(framed), simulated(frameFree);
        int event = 0;
        for (; event < 5000 && !simulated.IsOver(); ++event) {
            const test::RandomEvent e = test::NextRandomEvent(simulated, rng);
            if (e.roll) {
                framed.Force(e.die1, e.die2);
                animated.RollDice();
                simulated.RollDiceWithFaces(e.die1, e.die2);
            } else {
                animated.ClickTarget(e.spot);
                simulated.ClickTarget(e.spot);
            }
            ASSERT_EQ(FirstDifference(animated.state(), simulated.state()), "")
                << "game " << i << ", event " << event;
            ASSERT_EQ(framed.beeps, frameFree.beeps) << "game " << i << ", event " << event;
        }
        ASSERT_TRUE(simulated.IsOver()) << "game " << i << " did not end";
    }
}

} // namespace
} // namespace marvolt
