// The seeded monkey over the whole program, offscreen: several seeds of thousands of
// events each (tests/monkey/monkey.h says what it throws and checks).
#include <gtest/gtest.h>

#include <cstdio>

#include "monkey/monkey.h"
#include "ui/board/fonts.h"

namespace marvolt::test {
namespace {

// Eight seeds of 12,500 events: 100,000 events, eight tests that run side by side.
constexpr long long kEventsPerSeed = 12500;

class MonkeyTest : public ::testing::TestWithParam<std::uint32_t> {
protected:
    static void SetUpTestSuite() { InstallDesignFonts(); }
};

TEST_P(MonkeyTest, ThousandsOfEventsAnywhereKeepTheGameTheBoardAndTheWindowsRight) {
    MonkeyCounts counts;
    const std::string failure = RunMonkey(GetParam(), kEventsPerSeed, counts);
    ASSERT_TRUE(failure.empty()) << failure;
    std::printf("monkey seed %u: %lld events (%lld more during rolls), %lld rolls, %lld moves, %lld games, "
                "%lld over, %lld About, %lld program starts; Coach window shown %lld, %lld events in it, "
                "review shown %lld, second try %lld, list of games %lld, graph points %lld, %lld moves held (%lld "
                "after the warning went on with the coach off)\n",
                GetParam(), counts.events, counts.duringRolls, counts.rolls, counts.moves, counts.games,
                counts.gamesOver, counts.abouts, counts.lives, counts.coachShown, counts.coachEvents, counts.reviews,
                counts.secondTries, counts.gameLists, counts.graphPoints, counts.heldMoves, counts.heldAfterWarnWithCoachOff);
    EXPECT_EQ(counts.events, kEventsPerSeed);
    // It got everywhere: to the end of games, into About, through Exit, and into rolls;
    // into the Coach window, its reviews, a second try, the list of games and the
    // graph's points, and past the warning. (Most seeds also turn the warning on with
    // the coach off and have a move held after it, which the output counts; every seed
    // checks that the warning then turned the coach on and that a held move is marked
    // in the Coach window.)
    EXPECT_GT(counts.gamesOver, 0);
    EXPECT_GT(counts.abouts, 0);
    EXPECT_GT(counts.lives, 1);
    EXPECT_GT(counts.duringRolls, 0);
    EXPECT_GT(counts.coachEvents, 0);
    EXPECT_GT(counts.reviews, 0);
    EXPECT_GT(counts.secondTries, 0);
    EXPECT_GT(counts.gameLists, 0);
    EXPECT_GT(counts.graphPoints, 0);
    EXPECT_GT(counts.heldMoves, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1u, 9u));

// A failure is replayed from its seed: the same seed throws the same events and
// plays the same games, with the coach.
TEST(MonkeyReplay, TheSameSeedPlaysTheSameEventsAgain) {
    InstallDesignFonts();
    MonkeyCounts first, again;
    ASSERT_EQ(RunMonkey(77, 3000, first), "");
    ASSERT_EQ(RunMonkey(77, 3000, again), "");
    EXPECT_EQ(again.rolls, first.rolls);
    EXPECT_EQ(again.moves, first.moves);
    EXPECT_EQ(again.games, first.games);
    EXPECT_EQ(again.duringRolls, first.duringRolls);
    EXPECT_EQ(again.lives, first.lives);
    // The coach too: it knows the same at every event, so it holds the same moves.
    EXPECT_EQ(again.coachShown, first.coachShown);
    EXPECT_EQ(again.coachEvents, first.coachEvents);
    EXPECT_EQ(again.heldMoves, first.heldMoves);
    EXPECT_EQ(again.reviews, first.reviews);
    EXPECT_EQ(again.secondTries, first.secondTries);
    EXPECT_EQ(again.gameLists, first.gameLists);
    EXPECT_EQ(again.graphPoints, first.graphPoints);
}

}  // namespace
}  // namespace marvolt::test
