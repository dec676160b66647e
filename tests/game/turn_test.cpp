// The start of a game, the start choice of each ball with the doubles rule of the
// blue start, and the instruction line through the turn sequence.
#include <gtest/gtest.h>

#include "play_helpers.h"
#include "turn_states.h"

namespace marvolt {
namespace {

using test::Id;
using test::Play;
using test::TurnState;

TEST(GameStart, EveryValueAndControlAsANewGameBegins) {
    Play p;
    const GameState& g = p.game.state();
    EXPECT_EQ(g.strPosition, "");
    EXPECT_EQ(g.positionSpot, kNoSpot);
    EXPECT_EQ(g.strBall, "Yellow");
    EXPECT_FALSE(g.blnYellowStuck);
    EXPECT_EQ(g.intScore, 0);
    EXPECT_EQ(g.txtScore, "00000");
    EXPECT_TRUE(g.blnYellowStart);
    EXPECT_FALSE(g.blnBlueStart);
    EXPECT_TRUE(g.blnWizardShown);
    EXPECT_FALSE(g.blnMoveFound);
    EXPECT_FALSE(g.blnNorth || g.blnWest || g.blnEast || g.blnSouth || g.blnSouthWest || g.blnSouthEast);
    // Counters are compared as a sum to keep this short, so a failure gives the total and not the
    // counter that moved.
    EXPECT_EQ(g.intYellowSections + g.intBlueSections + g.intYellowBonus + g.intBlueBonus, 0);
    EXPECT_EQ(g.intFilled100TL + g.intFilled400TR + g.intFilled300TL + g.intFilled100MC + g.intFilled500ML +
                  g.intFilled200BL, 0);
    for (int s = 0; s < kSections; ++s) {
        EXPECT_FALSE(g.Entered(static_cast<Section>(s), true));
        EXPECT_FALSE(g.Entered(static_cast<Section>(s), false));
    }
    EXPECT_EQ(g.lblDie, "0");
    EXPECT_EQ(g.lblDie2, "0");
    EXPECT_EQ(g.lblTotal, "0");
    EXPECT_EQ(g.diceNumbers.thrown, 0) << "no number is thrown yet";
    // Written out in full instead of using kWelcome. StateOf compares with kWelcome, so the state
    // check at the end also ties the constant to this text.
    EXPECT_EQ(g.lblInstructions,
              "Welcome to the Marvolt Wizard!             Begin by rolling the dice.");  // 13 spaces
    // A single space, not an empty string.
    EXPECT_EQ(g.lblEnd, " ");
    EXPECT_TRUE(g.pctWizVisible);
    EXPECT_TRUE(g.cmdRollEnabled);
    EXPECT_FALSE(g.lblAgainVisible || g.cmdYesVisible || g.cmdNoVisible);
    for (Palette c : g.compassLines) EXPECT_EQ(c, Palette::Black);
    for (Palette c : g.compassLabels) EXPECT_EQ(c, Palette::LightGrey);
    for (SpotId id = 0; id < kSpots; ++id) {
        const Spot& s = Board::Get().spot(id);
        EXPECT_EQ(g.spotColour[id], s.kind == SpotKind::Dot ? Palette::Black : Palette::LightGrey) << s.name;
        EXPECT_EQ(g.targetEnabled[id], s.kind == SpotKind::Top) << s.name;
    }
    for (const PathLineState& l : g.pathLines) EXPECT_FALSE(l.visible);
    EXPECT_EQ(test::StateOf(g), TurnState::WaitingForYellowStartRoll);
    EXPECT_EQ(test::StateProblems(g), "");
}

// The first game plays a whole yellow ball and is still alive when the other two are built.
// Anything shared between Game objects, such as a changed static, would show up as a difference
// between a new game and the expected start.
TEST(GameStart, ANewGameKeepsNothingOfAnEarlierOne) {
    Play earlier;
    test::PlayYellowDownTheLeftEdge(earlier);
    Play fresh;
    test::ForcedSeams seams;
    Game again(seams);
    EXPECT_EQ(FirstDifference(again.state(), fresh.state), "");
}

// The six circles are enabled from the beginning, but that alone does not let the ball start:
// until a roll, each click beeps and changes nothing.
TEST(StartChoice, ATopCircleBeforeTheFirstRollBeeps) {
    Play p;
    const GameState before = p.state;
    for (int n = 1; n <= 6; ++n) p.Click("Top" + std::to_string(n));
    EXPECT_EQ(p.seams.beeps, 6);
    EXPECT_EQ(FirstDifference(before, p.state), "");
}

// All 216 combinations run, each in a game of its own. The 30 rolls with two different dice accept
// two circles and the 6 doubles accept one, so 66 clicks start the ball and 150 beep.
TEST(StartChoice, OnlyACircleThatADieShowsAcceptsTheYellowBall) {
    // The total never counts: 1 and 2 allow Top1 and Top2, not Top3; a double allows one circle.
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            for (int n = 1; n <= 6; ++n) {
                SCOPED_TRACE(std::to_string(d1) + " and " + std::to_string(d2) + ", Top" + std::to_string(n));
                Play p;
                p.Roll(d1, d2);
                const std::string circle = "Top" + std::to_string(n);
                // The copy is taken after the roll, so the comparison below shows only what the
                // click changed.
                const GameState before = p.state;
                p.Click(circle);
                if (d1 != n && d2 != n) {
                    EXPECT_EQ(p.seams.beeps, 1);
                    EXPECT_EQ(FirstDifference(before, p.state), "");
                    continue;
                }
                EXPECT_EQ(p.seams.beeps, 0);
                EXPECT_EQ(p.state.strPosition, circle);
                EXPECT_EQ(p.Colour(circle), Palette::Yellow);
                for (int other = 1; other <= 6; ++other) {
                    EXPECT_FALSE(p.Enabled("Top" + std::to_string(other)));
                    if (other != n) {
                        EXPECT_EQ(p.Colour("Top" + std::to_string(other)), Palette::LightGrey);
                    }
                }
                EXPECT_FALSE(p.state.blnNorth || p.state.blnWest || p.state.blnEast || p.state.blnSouth ||
                             p.state.blnSouthWest || p.state.blnSouthEast);
                EXPECT_TRUE(p.state.cmdRollEnabled);
                EXPECT_EQ(p.state.lblInstructions, "Now roll the dice!");
                // The picture and the flag part ways here: the click clears blnWizardShown but the
                // wizard stays in view until the next roll.
                EXPECT_TRUE(p.state.pctWizVisible);
                EXPECT_FALSE(p.state.blnWizardShown);
                // The start click turns off all six circles, including the one for the other die,
                // and no spot is offered before the next roll.
                EXPECT_EQ(p.EnabledTargets(), std::set<std::string>{});
                EXPECT_EQ(test::StateProblems(p.state), "");
            }
}

TEST(StartChoice, TheYellowStartRollOffersNothingNewAndLeavesTheWizard) {
    Play p;
    p.Roll(2, 5);
    EXPECT_EQ(p.state.lblInstructions, "Now select a starting point for the yellow ball.");
    EXPECT_FALSE(p.state.blnYellowStart);
    EXPECT_FALSE(p.state.cmdRollEnabled);
    EXPECT_TRUE(p.state.pctWizVisible);
    EXPECT_EQ(p.EnabledTargets(), (std::set<std::string>{"Top1", "Top2", "Top3", "Top4", "Top5", "Top6"}));
    EXPECT_EQ(test::StateOf(p.state), TurnState::YellowStartChoice);
    EXPECT_EQ(test::StateProblems(p.state), "");
    // The label keeps the 2 of the first roll, which shows that the press threw no new dice.
    p.game.RollDice();  // Roll is disabled: nothing happens
    EXPECT_EQ(p.state.lblDie, "2");
    p.Click("Top5");
    EXPECT_TRUE(p.state.pctWizVisible);
    p.Roll(6, 1);  // the next roll hides the wizard, offering nothing or something
    EXPECT_FALSE(p.state.pctWizVisible);
    EXPECT_EQ(p.state.lblInstructions, "Sorry no moves are possible, please roll again.");
    // The total of 3 opens south-west, which leads from Top5 to Dot0. The dice themselves stand
    // for west and north, and neither leads anywhere from a top circle.
    p.Roll(2, 1);
    EXPECT_FALSE(p.state.pctWizVisible);
    EXPECT_EQ(p.state.lblInstructions, "Now choose a point to move to.");
    EXPECT_EQ(p.EnabledTargets(), std::set<std::string>{"Dot0"});
}

TEST(StartChoice, TheDoublesRuleOfTheBlueStart) {
    Play p;
    test::PlayYellowDownTheLeftEdge(p);  // the yellow ball started on Top1
    EXPECT_EQ(test::StateOf(p.state), TurnState::WaitingForBlueStartRoll);
    EXPECT_TRUE(p.state.blnBlueStart);
    EXPECT_EQ(p.EnabledTargets().count("Top1"), 0u);
    // A double 1 allows only Top1, which yellow holds, so no start is possible and the roll is
    // refused. blnBlueStart stays set, so the next roll is again a start roll; the second round
    // shows that a refusal can repeat without leaving anything behind.
    for (int round = 0; round < 2; ++round) {
        p.Roll(1, 1);
        EXPECT_EQ(p.state.lblInstructions, "Sorry Yellow already occupies that spot, please roll again.");
        EXPECT_TRUE(p.state.cmdRollEnabled);
        EXPECT_TRUE(p.state.blnBlueStart);
        EXPECT_TRUE(p.state.pctWizVisible);
        EXPECT_EQ(test::StateOf(p.state), TurnState::BlueStartRefused);
        EXPECT_EQ(test::StateProblems(p.state), "");
        const int beeps = p.seams.beeps;
        const GameState before = p.state;
        // The circles are enabled after a refusal, yet each one beeps, even the five that yellow
        // does not hold.
        for (int n = 1; n <= 6; ++n) p.Click("Top" + std::to_string(n));
        EXPECT_EQ(p.seams.beeps, beeps + 6);
        EXPECT_EQ(FirstDifference(before, p.state), "");
    }
    p.Roll(2, 2);
    EXPECT_EQ(p.state.lblInstructions, "Now select a starting point for the blue ball.");
    EXPECT_FALSE(p.state.blnBlueStart);
    EXPECT_FALSE(p.state.cmdRollEnabled);
    EXPECT_EQ(test::StateOf(p.state), TurnState::BlueStartChoice);
    EXPECT_EQ(test::StateProblems(p.state), "");
    // Beeps add up over the whole game, so the checks compare with the count just before the
    // clicks.
    const int beeps = p.seams.beeps;
    // Top1 is taken by yellow, and Top4 matches only the total of 2 and 2, which does not count
    // for a start.
    p.Click("Top1");
    p.Click("Top4");
    EXPECT_EQ(p.seams.beeps, beeps + 2);
    p.Click("Top2");
    EXPECT_EQ(p.state.strPosition, "Top2");
    EXPECT_EQ(p.Colour("Top2"), Palette::LightBlue);
    EXPECT_EQ(p.Colour("Top1"), Palette::Yellow);
    EXPECT_EQ(p.state.lblInstructions, "Now roll the dice!");
    EXPECT_EQ(test::StateProblems(p.state), "");
}

// Each case lists one accepted circle and the ones that must beep. With 6 and 5 both dice show
// free circles, so Top6 is in neither place: it is not a refusal, and only one circle can be taken
// per game.
TEST(StartChoice, ABlueStartRoll) {
    struct Case { int d1, d2; const char* accepted; std::set<std::string> beep; };
    const Case cases[] = {
        {1, 3, "Top3", {"Top1", "Top2", "Top4", "Top5", "Top6"}},  // Top1 is yellow
        {3, 1, "Top3", {"Top1", "Top2", "Top4", "Top5", "Top6"}},
        {3, 3, "Top3", {"Top1", "Top2", "Top4", "Top5", "Top6"}},  // a double elsewhere is no refusal
        {6, 5, "Top5", {"Top1", "Top2", "Top3", "Top4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d1) + " and " + std::to_string(c.d2));
        Play p;
        test::PlayYellowDownTheLeftEdge(p);
        p.Roll(c.d1, c.d2);
        EXPECT_EQ(p.state.lblInstructions, "Now select a starting point for the blue ball.");
        // Even yellow's Top1 is enabled, so being enabled does not mean being accepted; the click
        // itself decides.
        for (int n = 1; n <= 6; ++n) EXPECT_TRUE(p.Enabled("Top" + std::to_string(n))) << n;
        for (const std::string& top : c.beep) {
            const int beeps = p.seams.beeps;
            p.Click(top);
            EXPECT_EQ(p.seams.beeps, beeps + 1) << top;
            // A refused click leaves the marker in place, so the following click is still a start
            // choice and the loop can go on in the same game.
            EXPECT_EQ(p.state.strPosition, "BlueBall");
        }
        p.Click(c.accepted);
        EXPECT_EQ(p.state.strPosition, c.accepted);
        EXPECT_EQ(p.Colour(c.accepted), Palette::LightBlue);
        // Each count is 0 or 1, so a sum of zero means that both circles are off.
        EXPECT_EQ(p.EnabledTargets().count("Top1") + p.EnabledTargets().count(c.accepted), 0u);
    }
}

// Rolls three times from Top3 without a move in between, to show that a roll offering nothing
// neither blocks Roll nor spoils the roll that follows.
TEST(TurnSequence, TheRollAfterNoMoveIsAnOrdinaryRoll) {
    Play p;
    p.Roll(3, 1);
    p.Click("Top3");
    p.Roll(1, 1);  // N and W: nothing leads there from a top circle
    EXPECT_EQ(p.state.lblInstructions, "Sorry no moves are possible, please roll again.");
    EXPECT_EQ(test::StateOf(p.state), TurnState::NoMove);
    EXPECT_EQ(test::StateProblems(p.state), "");
    // The west flag came from the total of 1 and 1. It outlasts this roll, but with no way west
    // from Top3 it still offers nothing.
    p.Roll(6, 6);
    EXPECT_EQ(p.state.lblInstructions, "Sorry no moves are possible, please roll again.");
    EXPECT_TRUE(p.state.blnWest);  // still set from the roll before
    // The total of 3 opens south-west, from Top3 to 100TL2, and that must be the only spot on.
    p.Roll(1, 2);
    EXPECT_EQ(p.state.lblInstructions, "Now choose a point to move to.");
    EXPECT_EQ(p.EnabledTargets(), std::set<std::string>{"100TL2"});
    EXPECT_EQ(test::StateProblems(p.state), "");
}

} // namespace
} // namespace marvolt
