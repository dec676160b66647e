// Moving a ball: accepted moves, refused clicks and their beeps, the stuck test and
// the move into a bottom spot.
#include <gtest/gtest.h>

#include <vector>

#include "play_helpers.h"
#include "turn_states.h"

namespace marvolt {
namespace {

using test::Id;
using test::Play;

// Plays single clicks on a prepared board and compares the whole state before and after. A test
// sets up visited spots, stands a ball somewhere, sets or rolls the dice, and then clicks one
// target. Accepted moves must change one spot and one line, while refused ones may at most beep
// and clear lblEnd. The later tests follow a move into its consequences: a ball with nowhere left
// to go, or one that reaches the bottom row, hands the turn from yellow to blue or ends the game.
TEST(Move, AnAcceptedMoveColoursSpotAndLineAlikeAndWaitsForTheNextRoll) {
    struct Case { const char* ball; const char* from; int d1, d2; const char* to; };
    // Each die and the total of both can permit a direction. With 1 and 3 the dice give N and SW
    // and the total 4 gives S, so Dot9 may go up to Dot5. With 6 and 5 it is the total 11 that
    // permits W to 300TL1.
    const Case cases[] = {
        {"Yellow", "100TL4", 1, 3, "100TL1"},  // N through a die showing 1
        {"Yellow", "100TL4", 6, 6, "100TL1"},  // N through the total 12
        {"Yellow", "Dot9", 1, 3, "Dot5"},      // NW
        {"Yellow", "Dot9", 1, 3, "Dot7"},      // NE
        {"Yellow", "Dot9", 6, 5, "300TL1"},    // W through the total 11
        {"Yellow", "Dot9", 3, 4, "Dot10"},     // E through the total 7
        {"Yellow", "Dot9", 4, 6, "Dot14"},     // SW through the total 10
        {"Yellow", "Dot9", 6, 3, "300TL2"},    // S through the total 9
        {"Yellow", "Dot9", 2, 6, "Dot15"},     // SE through the total 8
        {"Blue", "Dot33", 5, 2, "Dot38"},
        {"Blue", "Top4", 4, 5, "Dot0"},
        {"Blue", "Dot45", 2, 1, "200BL4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ball) + " " + c.from + " to " + c.to);
        Play p;
        p.Stand(c.from, c.ball);
        // Set before the roll so that the check of lblEnd below can tell a text that was kept from
        // one that was cleared.
        p.state.lblEnd = "Score Bonus of 500";
        p.Roll(c.d1, c.d2);
        const GameState before = p.state;
        // A disabled target ignores its click, so without this stop a missing offer would show up
        // as a string of misleading failures below.
        ASSERT_TRUE(p.Enabled(c.to));
        p.Click(c.to);
        const Palette colour = std::string(c.ball) == "Blue" ? Palette::LightBlue : Palette::Yellow;
        EXPECT_EQ(p.seams.beeps, 0);
        EXPECT_EQ(p.state.strPosition, c.to);
        EXPECT_EQ(p.Colour(c.to), colour);
        EXPECT_TRUE(p.Line(c.from, c.to).visible);
        EXPECT_EQ(p.Line(c.from, c.to).colour, colour);
        EXPECT_TRUE(p.state.cmdRollEnabled);
        EXPECT_EQ(p.state.lblInstructions, "Now roll the dice!");
        // The permitted directions are used up by the move. Left on, they would let the ball move
        // again without a roll.
        EXPECT_FALSE(p.state.blnNorth || p.state.blnWest || p.state.blnEast || p.state.blnSouth ||
                     p.state.blnSouthWest || p.state.blnSouthEast);
        // These include the spot the ball has just left, since links are followed from the new
        // position.
        for (const Move& m : Board::Get().LinkedSpots(Id(c.to)))
            EXPECT_FALSE(p.state.targetEnabled[m.to]) << Board::Get().spot(m.to).name;
        // Nothing else of the board changes, and the dice and compass still show the roll.
        int changedSpots = 0, changedLines = 0;
        // Counting the differences, and not just looking at the target, also catches a move that
        // colours a second spot.
        for (SpotId id = 0; id < kSpots; ++id) changedSpots += p.state.spotColour[id] != before.spotColour[id];
        for (int l = 0; l < kPathLines; ++l)
            changedLines += p.state.pathLines[l].visible != before.pathLines[l].visible;
        EXPECT_EQ(changedSpots, 1);
        EXPECT_EQ(changedLines, 1);
        EXPECT_EQ(p.state.compassLines, before.compassLines);
        EXPECT_EQ(p.state.compassLabels, before.compassLabels);
        EXPECT_EQ(p.state.dieFace, before.dieFace);
        EXPECT_EQ(p.state.lblDie, before.lblDie);
        EXPECT_EQ(p.state.intDice, before.intDice);  // the last roll's dice, until the next roll
        // Entering a dot clears the bonus text and entering a scoring spot keeps it: Top4 to Dot0
        // leaves it empty, Dot9 to 300TL1 leaves "Score Bonus of 500".
        EXPECT_EQ(p.state.lblEnd, Board::Get().spot(Id(c.to)).kind == SpotKind::Dot ? "" : "Score Bonus of 500");
        EXPECT_EQ(test::StateProblems(p.state), "");

        // No second move before the next roll, whatever is still enabled.
        const GameState after = p.state;
        // Targets that the new position does not touch can still be enabled here, so the refusal
        // has to come from the click handling and not from the target being off.
        for (SpotId id = 0; id < kSpots; ++id)
            if (p.state.targetEnabled[id]) p.game.ClickTarget(id);
        // lblEnd is left out of the comparison because clicking a dot clears it even when the move
        // is refused.
        EXPECT_EQ(test::ChangeBesidesEnd(after, p.state), "");
    }
}

// Three outcomes cover the table. A visited spot beeps, linked or not. A free spot that is linked
// but whose direction was not thrown beeps too. A free spot that is not linked stays silent, which
// includes every free spot while the ball stands on nothing.
TEST(Move, RefusedClicksChangeNothingButTheBeepAndADotsLblEnd) {
    struct Case {
        const char* what;
        const char* ball;
        const char* position;  // "" and "BlueBall" stand on nothing
        std::vector<const char*> yellow;
        int d1, d2;
        const char* clicked;
        bool beep;
    };
    // For example, 4 and 5 permit S and SE, and their total 9 is S again. Dot10 lies east of Dot9,
    // so that click beeps although Dot10 is free and linked. With 6 and 1 east is permitted, and
    // there Dot10 is refused for being visited.
    const Case cases[] = {
        {"visited dot, linked and permitted", "Yellow", "Dot9", {"Dot10"}, 6, 1, "Dot10", true},
        {"visited dot, not linked", "Yellow", "Dot9", {"Dot30"}, 6, 1, "Dot30", true},
        {"visited scoring spot", "Yellow", "Dot9", {"300TL1"}, 2, 1, "300TL1", true},
        {"the spot the ball stands on", "Yellow", "Dot9", {}, 1, 1, "Dot9", true},
        {"free dot, not linked", "Yellow", "Dot9", {}, 1, 1, "Dot30", false},
        {"free scoring spot, not linked", "Yellow", "Dot9", {}, 1, 1, "100MC3", false},
        {"free dot, linked, direction not thrown", "Yellow", "Dot9", {}, 4, 5, "Dot10", true},
        {"100TL4 up to 100TL1 after 4 and 5", "Yellow", "100TL4", {}, 4, 5, "100TL1", true},
        {"blue onto the yellow path", "Blue", "Dot9", {"Dot10"}, 6, 1, "Dot10", true},
        {"blue onto the yellow bottom spot", "Blue", "Dot47", {"Bottom0"}, 4, 4, "Bottom0", true},
        {"the yellow bottom spot from afar", "Blue", "Dot9", {"Bottom0"}, 4, 4, "Bottom0", true},
        {"free bottom spot, not linked", "Blue", "Dot47", {"Bottom0"}, 4, 4, "Bottom3", false},
        {"bottom spot, linked, direction not thrown", "Yellow", "Dot47", {}, 6, 1, "Bottom0", true},
        {"between the balls, free dot", "Blue", "BlueBall", {"Dot5"}, 1, 1, "Dot0", false},
        {"between the balls, visited dot", "Blue", "BlueBall", {"Dot5"}, 1, 1, "Dot5", true},
        {"between the balls, free bottom spot", "Blue", "BlueBall", {}, 4, 4, "Bottom2", false},
        {"before the yellow start, free dot", "Yellow", "", {}, 1, 1, "Dot0", false},
        {"before the yellow start, scoring spot", "Yellow", "", {}, 1, 1, "100TL1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play p;
        for (const char* s : c.yellow) p.Visit({s}, Palette::Yellow);
        const std::string position = c.position;
        // These two positions name no spot of the board, so the ball and the position are set
        // directly and not by standing the ball on a spot.
        if (position.empty() || position == "BlueBall") {
            p.state.strBall = c.ball;
            GameTestAccess::SetPosition(p.game, position);
        } else {
            p.Stand(position, c.ball);
        }
        p.SetDice(c.d1, c.d2);
        p.state.targetEnabled[Id(c.clicked)] = true;  // as a target left on by an earlier roll
        p.state.lblEnd = "Score Bonus of 300";
        // Taken after the target and lblEnd are set by hand, so that the comparison shows the
        // effect of the click alone.
        const GameState before = p.state;
        p.Click(c.clicked);
        EXPECT_EQ(p.seams.beeps, c.beep ? 1 : 0);
        EXPECT_EQ(test::ChangeBesidesEnd(before, p.state), "");
        const bool dot = Board::Get().spot(Id(c.clicked)).kind == SpotKind::Dot;
        // The clearing depends on the kind of the clicked spot and not on whether the click
        // beeped.
        EXPECT_EQ(p.state.lblEnd, dot ? "" : "Score Bonus of 300");
    }
}

// An enabled target is the first condition for any effect. Dot10 is linked and 6 and 1 permit
// east, and Dot9 would beep if it were on, yet neither click does anything. The full comparison is
// used here because even lblEnd must survive a click on a dot.
TEST(Move, ADisabledTargetTakesNoClick) {
    Play p;
    p.Stand("Dot9");
    p.SetDice(6, 1);
    p.state.lblEnd = "Score Bonus of 300";
    const GameState before = p.state;
    for (const char* spot : {"Dot10", "Dot6", "300TL1", "Dot9", "Bottom0"}) p.Click(spot);
    EXPECT_EQ(FirstDifference(before, p.state), "");
    EXPECT_EQ(p.seams.beeps, 0);
}

// After an accepted move the game looks for a free neighbour of the new spot. If there is none,
// the ball's bonus is added and its turn ends: yellow passes play to blue, blue ends the game.
// Visited spots of either ball count as taken.
TEST(Move, TheStuckTestEndsABallWithNoFreeNeighbour) {
    struct Case {
        const char* what;
        const char* ball;
        std::vector<const char*> yellow;
        const char* from;
        int d1, d2;
        const char* to;
        bool ends;
        int score;
        const char* instructions;
        const char* end;
    };
    // The 500ML row adds up as 500 for entering 500ML2, 500 for completing the pair with 500ML1,
    // and 100 for the ball's bonus, 1100 in all. In the first row 100TL1 gives 100 and the bonus
    // another 100. Spots coloured during the setup add no points by themselves, so the totals
    // start from zero. In the blue row 13 case Dot51 still has Bottom5 free below it.
    const Case cases[] = {
        {"yellow into a closed corner", "Yellow", {"100TL4", "100TL5"}, "100TL2", 2, 1, "100TL1", true, 200,
         "Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is 100. "
         "Now play the blue ball.",
         " "},
        {"blue into a closed corner", "Blue", {"100TL4", "100TL5"}, "100TL2", 2, 1, "100TL1", true, 200,
         "Bonus score for the blue ball is 100. Game over!  Final Score is 200.",
         "Have another go, I'm sure you'll do better next time!"},
        {"yellow into a dot with no way on", "Yellow", {"Dot1", "Dot2", "400TR1", "400TR3"}, "400TR2", 1, 2, "Dot4",
         true, 100,
         "Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is 100. "
         "Now play the blue ball.",
         ""},
        {"yellow completes 500ML and is stuck", "Yellow", {"500ML1", "Dot35", "Dot39", "Dot40"}, "Dot31", 3, 1,
         "500ML2", true, 500 + 500 + 100,
         "Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is 100. "
         "Now play the blue ball.",
         "Score Bonus of 500"},
        {"row 13 is never stuck", "Yellow", {"Dot39", "Dot40", "200BL2", "Dot48"}, "Dot44", 4, 1, "Dot47", false,
         0, "Now roll the dice!", ""},
        {"row 13 is never stuck for blue", "Blue", {"Dot45", "Dot50", "Bottom4"}, "Dot46", 4, 1, "Dot51", false,
         0, "Now roll the dice!", ""},
        {"one free neighbour keeps the ball", "Yellow", {"100TL4"}, "100TL2", 2, 1, "100TL1", false, 100,
         "Now roll the dice!", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play p;
        for (const char* s : c.yellow) p.Visit({s}, Palette::Yellow);
        p.Stand(c.from, c.ball);
        p.Roll(c.d1, c.d2);
        ASSERT_TRUE(p.Enabled(c.to));
        p.Click(c.to);
        // Getting stuck is the result of an accepted move, so it makes no sound.
        EXPECT_EQ(p.seams.beeps, 0);
        EXPECT_EQ(p.Colour(c.to), std::string(c.ball) == "Blue" ? Palette::LightBlue : Palette::Yellow);
        EXPECT_EQ(p.state.intScore, c.score);
        // A score of zero is shown as five zeros, but other scores are written without padding.
        EXPECT_EQ(p.state.txtScore, c.score ? std::to_string(c.score) : "00000");
        EXPECT_EQ(p.state.lblInstructions, c.instructions);
        // An end text of one space is what stood there before the click, because scoring spots do
        // not clear it. Dots leave an empty text.
        EXPECT_EQ(p.state.lblEnd, c.end);
        EXPECT_EQ(test::StateProblems(p.state), "");
        if (!c.ends) {
            EXPECT_EQ(p.state.strPosition, c.to);
            EXPECT_EQ(p.state.strBall, c.ball);
            EXPECT_FALSE(p.state.blnYellowStuck);
        } else if (std::string(c.ball) == "Yellow") {
            EXPECT_EQ(p.state.strBall, "Blue");
            EXPECT_TRUE(p.state.blnYellowStuck);
            // "BlueBall" marks the time between the balls: yellow is finished and blue has not yet
            // chosen a starting point, so a roll must be possible.
            EXPECT_EQ(p.state.strPosition, "BlueBall");
            EXPECT_TRUE(p.state.blnBlueStart);
            EXPECT_TRUE(p.state.cmdRollEnabled);
            EXPECT_TRUE(p.state.pctWizVisible);
        } else {
            // When blue is stuck the ball stays where it ended and no further roll is accepted.
            EXPECT_EQ(p.state.strPosition, c.to);
            EXPECT_FALSE(p.state.cmdRollEnabled);
            EXPECT_TRUE(p.state.cmdYesVisible);
        }
    }
}

// Reaching the bottom row finishes a ball without its being stuck. The spot's points and the
// ball's bonus are added together, then play passes to blue or the game ends.
TEST(Move, IntoABottomSpot) {
    struct Case {
        const char* ball;
        std::vector<const char*> yellow;
        const char* from;
        int d1, d2;
        const char* bottom;
        int score;
        const char* instructions;
    };
    // In the second row Bottom0 gives 1000 and the bonus 200, so the score is 1200. In the third,
    // Bottom2 gives 500 and the bonus 100. Yellow's spots in the blue rows are there to be avoided
    // and add nothing to the score.
    const Case cases[] = {
        {"Yellow", {}, "Dot47", 4, 1, "Bottom0", 1000,
         "Bonus score for Yellow Ball is 0. You're halfway there! Now play the blue ball."},
        {"Yellow", {"500ML1", "200BL2"}, "Dot48", 3, 1, "Bottom0", 1200,
         "Bonus score for Yellow Ball is 200. You're halfway there! Now play the blue ball."},
        {"Yellow", {}, "200BL5", 4, 3, "Bottom2", 600,
         "Bonus score for Yellow Ball is 100. You're halfway there! Now play the blue ball."},
        {"Blue", {"Bottom4"}, "Dot51", 4, 1, "Bottom5", 100,
         "Bonus score for the blue ball is 0. Game over!  Final Score is 100."},
        {"Blue", {"Bottom0"}, "Dot47", 5, 1, "Bottom1", 700,
         "Bonus score for the blue ball is 0. Game over!  Final Score is 700."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ball) + " " + c.from + " to " + c.bottom);
        Play p;
        for (const char* s : c.yellow) p.Visit({s}, Palette::Yellow);
        p.Stand(c.from, c.ball);
        p.Roll(c.d1, c.d2);
        ASSERT_TRUE(p.Enabled(c.bottom));
        // Taken after the roll, so that it holds the targets the roll has just offered.
        const GameState before = p.state;
        p.Click(c.bottom);
        const bool yellow = std::string(c.ball) == "Yellow";
        const Palette colour = yellow ? Palette::Yellow : Palette::LightBlue;
        EXPECT_EQ(p.seams.beeps, 0);
        EXPECT_EQ(p.Colour(c.bottom), colour);
        EXPECT_TRUE(p.Line(c.from, c.bottom).visible);
        EXPECT_EQ(p.Line(c.from, c.bottom).colour, colour);
        EXPECT_EQ(p.state.intScore, c.score);
        EXPECT_EQ(p.state.txtScore, std::to_string(c.score));
        EXPECT_EQ(p.state.lblInstructions, c.instructions);
        EXPECT_FALSE(p.state.blnYellowStuck);
        // This holds for both balls: yellow has handed over, and blue keeps the turn when the game
        // ends.
        EXPECT_EQ(p.state.strBall, "Blue");
        EXPECT_EQ(p.state.strPosition, yellow ? "BlueBall" : c.bottom);
        EXPECT_EQ(p.state.cmdRollEnabled, yellow);
        // No ClearTargets here: the roll's other offers stay on, until the end of the game
        // turns every target off.
        if (yellow) EXPECT_EQ(p.state.targetEnabled, before.targetEnabled);
        else EXPECT_EQ(p.EnabledTargets(), std::set<std::string>{});
        EXPECT_EQ(test::StateProblems(p.state), "");
        if (!yellow) {
            // The blue bottom spot takes no more clicks.
            const GameState over = p.state;
            // The spot is now visited, which would beep if its target were still on. Silence shows
            // that the end of the game has turned it off.
            p.Click(c.bottom);
            EXPECT_EQ(p.seams.beeps, 0);
            EXPECT_EQ(FirstDifference(over, p.state), "");
        }
    }
}

} // namespace
} // namespace marvolt
