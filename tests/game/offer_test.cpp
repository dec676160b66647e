// What a roll offers from the ball's position, and the stale targets an offer leaves.
#include <gtest/gtest.h>

#include <vector>

#include "play_helpers.h"
#include "turn_states.h"

namespace marvolt {
namespace {

using test::Play;
using Names = std::set<std::string>;
// Checks which targets a roll enables and what clicks on them then do. A test prepares visited
// spots and a position, rolls, and compares the full set of enabled targets with the expected
// names. An offer is wider than the set of legal moves: it can include visited spots, partners
// whose direction was not thrown, and targets left on from an earlier position. The click has to
// sort these out, so later tests click such targets and check for a beep, silence or a move.
constexpr const char* kNoMoves = "Sorry no moves are possible, please roll again.";
constexpr const char* kChoose = "Now choose a point to move to.";

// The offered set is compared as a whole, so a target too many fails a case just like a missing
// one.
struct OfferCase {
    const char* what;
    const char* ball;
    const char* position;
    std::vector<const char*> yellow, blue;  // visited before the roll
    int d1, d2;
    Names offered;  // empty: no move
};

// Directions come from each die and from the total. N is offered as a group, so one free spot in
// it brings its visited ones along. Other directions are offered when their own spot is free,
// apart from the pairs under Top1 and Top6.
TEST(Offer, WhatARollEnablesFromThePosition) {
    // Take Dot9 after 2 and 3: the dice give W and SW and the total 5 gives SE, hence 300TL1,
    // Dot14 and Dot15. Top1 after 6 and 2 has SE from the total 8 but no S, and still both spots
    // below are enabled. If 100TL2 is visited and S is not thrown, as with 5 and 3, nothing is
    // offered there.
    const OfferCase cases[] = {
        {"N group with two of its spots visited", "Yellow", "Dot9", {"Dot6", "Dot7"}, {}, 1, 1,
         {"Dot5", "Dot6", "Dot7", "300TL1"}},
        {"N group all visited and W visited", "Yellow", "Dot9", {"Dot5", "Dot6", "Dot7", "300TL1"}, {}, 1, 1, {}},
        {"N group through the total 12", "Yellow", "Dot9", {"Dot5"}, {}, 6, 6, {"Dot5", "Dot6", "Dot7", "Dot10"}},
        {"N group free but not thrown", "Yellow", "Dot9", {}, {}, 2, 3, {"300TL1", "Dot14", "Dot15"}},
        {"every direction of a middle spot", "Yellow", "Dot16", {}, {}, 1, 1,
         {"Dot10", "Dot11", "Dot12", "Dot15"}},
        {"Top1, SE thrown but not S, 100TL2 visited", "Yellow", "Top1", {"100TL2"}, {}, 5, 3, {}},
        {"Top1, S and SE thrown, 100TL2 visited", "Yellow", "Top1", {"100TL2"}, {}, 4, 5, {"100TL1", "100TL2"}},
        {"Top1, only SE thrown: both go on", "Yellow", "Top1", {}, {}, 6, 2, {"100TL1", "100TL2"}},
        {"Top6, S and SW thrown, Dot1 visited", "Yellow", "Top6", {"Dot1"}, {}, 3, 4, {"Dot1", "Dot2"}},
        {"Top6, SW thrown but not S, Dot1 visited", "Yellow", "Top6", {"Dot1"}, {}, 3, 3, {}},
        {"Top6, only SW thrown: both go on", "Yellow", "Top6", {}, {}, 1, 2, {"Dot1", "Dot2"}},
        {"Top3 with N and W only", "Yellow", "Top3", {}, {}, 1, 1, {}},
        {"Top3 with E and N only", "Yellow", "Top3", {}, {}, 6, 6, {}},
        {"Top3 with SW", "Yellow", "Top3", {}, {}, 1, 2, {"100TL2"}},
        {"Top2 with SW and SE", "Yellow", "Top2", {}, {}, 3, 2, {"100TL1", "100TL3"}},
        {"Top4 with S and SE", "Yellow", "Top4", {}, {}, 4, 5, {"Dot0", "Dot1"}},
        {"Dot33 with SE", "Yellow", "Dot33", {}, {}, 5, 2, {"Dot38", "Dot32", "Dot34"}},
        {"Dot33 with S", "Yellow", "Dot33", {}, {}, 4, 2, {"Dot37", "Dot32", "Dot34"}},
        {"Dot47 into the bottom row", "Yellow", "Dot47", {}, {}, 4, 4, {"Bottom0", "Bottom1"}},
        {"Dot48 into the bottom row", "Yellow", "Dot48", {}, {}, 3, 4, {"Bottom0", "Bottom1", "200BL5"}},
        {"200BL5 into the bottom row", "Yellow", "200BL5", {}, {}, 5, 5, {"Bottom1", "Bottom3"}},
        {"Dot51 into the bottom row and up", "Yellow", "Dot51", {}, {}, 3, 1,
         {"Bottom4", "Bottom5", "Dot45", "Dot46"}},
        {"Dot49 into the bottom row", "Yellow", "Dot49", {}, {}, 3, 1,
         {"Bottom2", "Bottom3", "200BL3", "200BL4", "Dot45"}},
        {"blue beside the yellow bottom spot", "Blue", "Dot47", {"Bottom0"}, {}, 4, 4, {"Bottom1"}},
        {"blue blocked by the yellow path", "Blue", "Dot20", {"Dot24", "300TL4", "Dot25"}, {}, 4, 5, {}},
        {"blue blocked by its own path", "Blue", "Dot20", {}, {"Dot24", "300TL4", "Dot25"}, 3, 5, {}},
        {"a corner of row 1 has nothing up or west", "Yellow", "100TL1", {}, {}, 1, 1, {}},
        {"the east edge has nothing east", "Yellow", "Dot2", {}, {}, 6, 1, {}},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.what);
        Play p;
        for (const char* s : c.yellow) p.Visit({s}, Palette::Yellow);
        // Blue's own path blocks it in the same way as yellow's, so both are laid before the ball
        // is placed.
        for (const char* s : c.blue) p.Visit({s}, Palette::LightBlue);
        p.Stand(c.position, c.ball);
        p.Roll(c.d1, c.d2);
        EXPECT_EQ(p.EnabledTargets(), c.offered);
        EXPECT_EQ(p.state.lblInstructions, c.offered.empty() ? kNoMoves : kChoose);
        // The roll button stays on exactly when nothing is offered. Otherwise a player without a
        // move could not go on.
        EXPECT_EQ(p.state.cmdRollEnabled, c.offered.empty());
        // For Top1 and Top6 the flag is not compared with the offer, so these cases say nothing
        // about its value there.
        if (std::string(c.position) != "Top1" && std::string(c.position) != "Top6") {
            EXPECT_EQ(p.state.blnMoveFound, !c.offered.empty());
        }
        // A roll only offers; the ball does not move until a target is clicked.
        EXPECT_EQ(p.state.strPosition, c.position);
        EXPECT_EQ(test::StateProblems(p.state), "");
    }
}

// Clicks two targets of the same offer in turn. The first is enabled but refused with a beep, and
// must leave the roll usable, so that the second can still be taken.
TEST(Offer, AClickOnAnOfferedSpot) {
    struct Case { const char* position; std::vector<const char*> visited; int d1, d2;
                  const char* beeps; const char* moves; };
    // Top6 after 1 and 2 has SW from the total 3. Dot1 lies that way and takes the ball, while
    // Dot2 needs S and beeps. In the rows with visited spots the beep comes from the visit.
    const Case cases[] = {
        {"Dot9", {"Dot6", "Dot7"}, 1, 3, "Dot6", "Dot5"},
        {"Top1", {"100TL2"}, 4, 5, "100TL2", "100TL1"},
        {"Top1", {}, 6, 2, "100TL1", "100TL2"},  // offered with its partner, but S is not thrown
        {"Top6", {"Dot1"}, 3, 4, "Dot1", "Dot2"},
        {"Top6", {}, 1, 2, "Dot2", "Dot1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " to " + c.moves);
        Play p;
        for (const char* s : c.visited) p.Visit({s});
        p.Stand(c.position);
        p.Roll(c.d1, c.d2);
        // Shows that the beep comes from an offered target, since a disabled one would be silent.
        ASSERT_TRUE(p.Enabled(c.beeps));
        const GameState before = p.state;
        p.Click(c.beeps);
        EXPECT_EQ(p.seams.beeps, 1);
        EXPECT_EQ(test::ChangeBesidesEnd(before, p.state), "");
        p.Click(c.moves);
        // The count is still one, so the accepted move added no beep.
        EXPECT_EQ(p.seams.beeps, 1);
        EXPECT_EQ(p.state.strPosition, c.moves);
    }
}

// Runs through the 36 throws with yellow finished and blue not yet placed. The six targets go on
// whatever the dice show, even for 1 and 1, where the text asks for another roll. A throw with a
// single 1, such as 1 and 2, gets the ordinary text.
TEST(Offer, ABlueStartRollEnablesTheSixTopTargetsAndNeverSaysNoMove) {
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) {
            SCOPED_TRACE(std::to_string(d1) + " and " + std::to_string(d2));
            Play p;
            test::PlayYellowDownTheLeftEdge(p);
            p.Roll(d1, d2);
            for (int n = 1; n <= 6; ++n) EXPECT_TRUE(p.Enabled("Top" + std::to_string(n)));
            EXPECT_EQ(p.state.lblInstructions, d1 == 1 && d2 == 1
                                                  ? "Sorry Yellow already occupies that spot, please roll again."
                                                  : "Now select a starting point for the blue ball.");
            EXPECT_EQ(test::StateProblems(p.state), "");
        }
}

// A ball that is not yet placed, or already in the bottom row, has nowhere to be offered a move
// to, and the offer must then leave the state untouched, message included.
TEST(Offer, NothingFromAPositionWithoutARow) {
    for (const char* position : {"", "Bottom0", "Bottom5"}) {
        SCOPED_TRACE(position);
        Play p;
        GameTestAccess::SetPosition(p.game, position);
        p.state.targetEnabled.fill(false);
        // Directions are switched on so that an offer made by mistake would have something to
        // enable.
        p.state.blnNorth = p.state.blnSouth = p.state.blnSouthWest = p.state.blnSouthEast = true;
        // A marker text: if the offer wrote either of its messages, the comparison would show it.
        p.state.lblInstructions = "unchanged";
        const GameState before = p.state;
        GameTestAccess::OfferMoves(p.game);
        EXPECT_EQ(FirstDifference(before, p.state), "");
    }
}

// Follows targets left on from an earlier position through a move and the next roll. They stay
// clickable but are free and not linked to the ball's new spot, so they must neither move it nor
// beep.
TEST(Offer, AStaleTargetMovesNothingAndMakesNoSound) {
    Play p;
    p.Stand("Dot20");
    p.Roll(4, 1);  // S, N and SE
    // N brings 300TL2, Dot15 and Dot16, S brings 300TL4, and SE, from the total 5, brings Dot25.
    EXPECT_EQ(p.EnabledTargets(), (Names{"300TL2", "Dot15", "Dot16", "300TL4", "Dot25"}));
    p.Click("Dot25");
    ASSERT_EQ(p.state.strPosition, "Dot25");
    EXPECT_FALSE(p.Enabled("300TL4"));  // linked to Dot25, so disabled on arrival
    // Still on: the spot just entered, and what was offered from Dot20 that Dot25 does not touch.
    EXPECT_EQ(p.EnabledTargets(), (Names{"300TL2", "Dot15", "Dot16", "Dot25"}));

    p.state.lblEnd = "Score Bonus of 300";
    GameState before = p.state;
    p.Click("Dot15");
    EXPECT_EQ(p.seams.beeps, 0);
    // Even without a move or a sound, the click on a dot clears the end text. The scoring spot
    // 300TL2 below leaves it alone.
    EXPECT_EQ(p.state.lblEnd, "");
    EXPECT_EQ(test::ChangeBesidesEnd(before, p.state), "");
    p.state.lblEnd = "Score Bonus of 300";
    p.Click("300TL2");
    EXPECT_EQ(p.seams.beeps, 0);
    EXPECT_EQ(p.state.lblEnd, "Score Bonus of 300");
    EXPECT_EQ(test::ChangeBesidesEnd(before, p.state), "");
    p.Click("Dot25");  // the spot the ball stands on
    // The first beep of the test: the ball's own spot counts as visited, unlike the two free spots
    // clicked before it.
    EXPECT_EQ(p.seams.beeps, 1);
    EXPECT_EQ(test::ChangeBesidesEnd(before, p.state), "");

    p.Roll(1, 2);  // N, W and SW from Dot25
    // A roll adds to the enabled targets and does not clear the old ones. The first four names are
    // left over; N adds Dot20, Dot21 and 100MC1, W adds 300TL4, and SW adds Dot29.
    EXPECT_EQ(p.EnabledTargets(), (Names{"300TL2", "Dot15", "Dot16", "Dot25", "Dot20", "Dot21", "100MC1", "300TL4", "Dot29"}));
    // Taken again because the roll has changed the dice, the directions and the targets.
    before = p.state;
    p.Click("Dot15");
    p.Click("300TL2");
    EXPECT_EQ(test::ChangeBesidesEnd(before, p.state), "");
    p.Click("Dot20");  // visited, in the N group
    // One more than before the roll, which also proves that the two clicks on leftover targets
    // were silent.
    EXPECT_EQ(p.seams.beeps, 2);
    // SW comes from the total 3, so the refused clicks have not used up the roll.
    p.Click("Dot29");
    EXPECT_EQ(p.state.strPosition, "Dot29");
}

} // namespace
} // namespace marvolt
