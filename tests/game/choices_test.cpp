// Offered and Choices: exactly the spots where a click acts, which is fewer than
// the click targets that are on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "play_helpers.h"
#include "random_play.h"

namespace marvolt {
namespace {

using test::Id;
using test::Play;
using Names = std::set<std::string>;

Names NamesOf(const SpotList& spots) {
    Names names;
    for (SpotId id : spots) names.emplace(Board::Get().spot(id).name);
    return names;
}

// A click acts when it changes the game beyond lblEnd, which a dot's click empties anyway.
TEST(Choices, AreExactlyTheClicksThatActOverThePositionsOfRandomGames) {
    for (const GameState& state : test::StatesOfRandomGames(20261220, 150)) {
        test::ForcedSeams seams;
        const Game game(seams, state);
        const SpotList choices = game.Choices();
        for (int i = 1; i < choices.size(); ++i) ASSERT_LT(choices[i - 1], choices[i]) << "not in board order";
        std::set<SpotId> acting;
        for (SpotId spot = 0; spot < kSpots; ++spot) {
            test::ForcedSeams own;
            Game copy(own, state);
            copy.ClickTarget(spot);
            const bool acted = !test::ChangeBesidesEnd(state, copy.state()).empty();
            ASSERT_EQ(game.Offered(spot), acted) << Board::Get().spot(spot).name << " in\n" << Describe(state);
            if (acted) {
                acting.insert(spot);
                ASSERT_EQ(own.beeps, 0) << Board::Get().spot(spot).name << " acted and beeped";
            }
        }
        ASSERT_EQ(std::set<SpotId>(choices.begin(), choices.end()), acting) << Describe(state);
    }
}

// Where the targets that are on offer more than a click accepts.
TEST(Choices, LeaveOutTheTargetsThatAreOnButRefuseAClick) {
    struct Case {
        const char* what;
        const char* position;  // "" before the yellow start
        std::vector<const char*> visited;
        int d1, d2;  // 0: no roll yet
        Names enabled, choices;
    };
    const Case cases[] = {
        {"start circles before the first roll", "", {}, 0, 0, {"Top1", "Top2", "Top3", "Top4", "Top5", "Top6"}, {}},
        {"start circles that no die shows", "", {}, 2, 5, {"Top1", "Top2", "Top3", "Top4", "Top5", "Top6"},
         {"Top2", "Top5"}},
        {"the visited spots of the N group", "Dot9", {"Dot6", "Dot7"}, 1, 1, {"Dot5", "Dot6", "Dot7", "300TL1"},
         {"Dot5", "300TL1"}},
        {"Top1's partner that is visited", "Top1", {"100TL2"}, 4, 5, {"100TL1", "100TL2"}, {"100TL1"}},
        {"Top1's partner that the roll does not permit", "Top1", {}, 6, 2, {"100TL1", "100TL2"}, {"100TL2"}},
        {"Top6's partner that the roll does not permit", "Top6", {}, 1, 2, {"Dot1", "Dot2"}, {"Dot1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play p;
        for (const char* s : c.visited) p.Visit({s});
        if (*c.position) p.Stand(c.position);
        if (c.d1) p.Roll(c.d1, c.d2);
        EXPECT_EQ(p.EnabledTargets(), c.enabled);
        EXPECT_EQ(NamesOf(p.game.Choices()), c.choices);
    }
}

TEST(Choices, LeaveOutATargetLeftOnByAnEarlierRoll) {
    // 3 and 5 from Dot20 offer Dot24 (SW) and Dot25 (SE); after the move to Dot25,
    // Dot24 is still on, but it is not linked from there and a click would move nothing.
    Play p;
    p.Stand("Dot20");
    p.Roll(3, 5);
    ASSERT_EQ(NamesOf(p.game.Choices()), (Names{"Dot24", "Dot25"}));
    p.Click("Dot25");
    ASSERT_EQ(p.state.strPosition, "Dot25");
    p.Roll(6, 6);
    EXPECT_TRUE(p.Enabled("Dot24"));
    EXPECT_FALSE(p.game.Offered(Id("Dot24")));
    EXPECT_EQ(NamesOf(p.game.Choices()), (Names{"Dot21", "100MC1", "100MC2"}));
}

TEST(Choices, BetweenTheBallsAreNoneUntilTheBlueStartRoll) {
    Play p;
    test::PlayYellowDownTheLeftEdge(p);
    EXPECT_EQ(NamesOf(p.game.Choices()), Names{});
    p.Roll(3, 3);
    EXPECT_EQ(NamesOf(p.game.Choices()), Names{"Top3"});
    p.Roll(1, 1);  // Roll is off: still the blue start choice
    EXPECT_EQ(NamesOf(p.game.Choices()), Names{"Top3"});
}

} // namespace
} // namespace marvolt
