// Whole games with forced dice, one for each way a ball can end, checked at every
// step against the state the window should be in.
#include <gtest/gtest.h>

#include <vector>

#include "play_helpers.h"
#include "turn_states.h"

namespace marvolt {
namespace {

using test::Play;
using test::TurnState;

// One turn: the dice of the roll and the spot clicked after it.
struct Step { int d1, d2; const char* spot; };

class WholeGame : public ::testing::Test {
protected:
    Play p;

    void Check(const std::string& after) {
        EXPECT_EQ(test::StateProblems(p.state), "") << "after " << after << "\n" << Describe(p.state);
    }
    // The start roll of a ball and the click on its circle.
    std::vector<std::string> Start(int d1, int d2, const char* top) {
        p.Roll(d1, d2);
        Check("the start roll");
        p.Click(top);
        Check(top);
        return {top};
    }
    // Turn after turn: each roll must offer the spot, and the click must take the ball there.
    void Go(std::vector<std::string>& path, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            p.Roll(s.d1, s.d2);
            Check("the roll before " + std::string(s.spot));
            EXPECT_TRUE(p.Enabled(s.spot)) << s.spot << " is not offered";
            p.Click(s.spot);
            Check(s.spot);
            path.push_back(s.spot);
        }
        EXPECT_EQ(p.seams.beeps, 0);
    }
    // Every spot of a path in the ball's colour, and every line between them too.
    void ExpectPath(const std::vector<std::string>& path, Palette colour) {
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(p.Colour(path[i]), colour) << path[i];
            if (i == 0) continue;
            EXPECT_TRUE(p.Line(path[i - 1], path[i]).visible) << path[i - 1] << " -> " << path[i];
            EXPECT_EQ(p.Line(path[i - 1], path[i]).colour, colour) << path[i - 1] << " -> " << path[i];
        }
    }
    int VisiblePathLines() const {
        int n = 0;
        for (const PathLineState& l : p.state.pathLines) n += l.visible;
        return n;
    }
    void ExpectOver(const char* instructions, const char* rating) {
        EXPECT_EQ(test::StateOf(p.state), TurnState::GameOver);
        EXPECT_EQ(p.state.lblInstructions, instructions);
        EXPECT_EQ(p.state.lblEnd, rating);
        EXPECT_FALSE(p.state.cmdRollEnabled);
        EXPECT_TRUE(p.state.cmdYesVisible);
        // Nothing more happens, whatever the player clicks.
        const GameState over = p.state;
        p.game.RollDice();
        for (SpotId id = 0; id < kSpots; ++id) p.game.ClickTarget(id);
        EXPECT_EQ(test::ChangeBesidesEnd(over, p.state), "");
    }
};

constexpr Step S(const char* spot) { return {4, 1, spot}; }    // 4: south; also north and south-east
constexpr Step E(const char* spot) { return {6, 1, spot}; }    // 6: east
constexpr Step W(const char* spot) { return {2, 1, spot}; }    // 2: west
constexpr Step SW(const char* spot) { return {3, 1, spot}; }   // 3: south-west
constexpr Step SE(const char* spot) { return {5, 1, spot}; }   // 5: south-east
constexpr Step N(const char* spot) { return {1, 2, spot}; }    // 1: the north group

TEST_F(WholeGame, BothBallsReachTheBottomRow) {
    auto yellow = Start(1, 2, "Top1");
    Go(yellow, {S("100TL1"), S("100TL4"), S("Dot5"), S("300TL1"), S("Dot14"), S("Dot19"), S("Dot23"),
                S("Dot27"), S("500ML1"), S("500ML2")});
    EXPECT_EQ(p.state.lblEnd, "Score Bonus of 500");
    Go(yellow, {S("Dot39"), S("Dot44"), S("Dot47"), S("Bottom0")});
    EXPECT_EQ(p.state.lblInstructions,
              "Bonus score for Yellow Ball is 300. You're halfway there! Now play the blue ball.");
    EXPECT_EQ(p.state.intYellowBonus, 300);
    EXPECT_EQ(p.state.intScore, 3300);  // 200 + 300 + 1000 + 500 bonus, 1000 at the bottom, 300 ball bonus
    EXPECT_FALSE(p.state.blnYellowStuck);

    auto blue = Start(2, 6, "Top2");
    Go(blue, {S("100TL2"), E("100TL3"), S("100TL6"), W("100TL5")});
    EXPECT_EQ(p.state.lblEnd, "Score Bonus of 200");  // 100TL complete, the yellow ball was in it
    Go(blue, {S("Dot6"), S("Dot9"), S("300TL2"), S("300TL3"), SE("300TL4")});
    EXPECT_EQ(p.state.lblEnd, "Score Bonus of 600");  // 300TL complete, doubled
    Go(blue, {S("Dot29"), S("Dot32"), S("Dot36"), S("200BL1"), S("200BL3"), S("200BL5"), SE("Bottom3")});

    ExpectPath(yellow, Palette::Yellow);
    ExpectPath(blue, Palette::LightBlue);
    EXPECT_EQ(VisiblePathLines(), int(yellow.size() + blue.size()) - 2);
    EXPECT_EQ(p.state.intBlueSections, 3);
    EXPECT_EQ(p.state.intBlueBonus, 300);
    // Blue: 400 + 200 bonus in 100TL, 900 + 600 in 300TL, 600 in 200BL, 300 at the bottom, 300 ball bonus.
    EXPECT_EQ(p.state.intScore, 3300 + 3300);
    EXPECT_EQ(p.state.txtScore, "6600");
    EXPECT_EQ(p.state.strPosition, "Bottom3");
    ExpectOver("Bonus score for the blue ball is 300. Game over!  Final Score is 6600.",
               "Not bad, keep at it and one day you may achieve Marvolt Wizardry!");
}

TEST_F(WholeGame, YellowIsStuckThenBlueIsStuck) {
    auto yellow = Start(3, 1, "Top3");
    Go(yellow, {S("100TL3"), W("100TL2"), S("100TL5"), W("100TL4"), N("100TL1")});
    EXPECT_EQ(p.state.lblInstructions,
              "Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is 100. "
              "Now play the blue ball.");
    EXPECT_TRUE(p.state.blnYellowStuck);
    EXPECT_EQ(p.state.strBall, "Blue");
    EXPECT_EQ(p.state.intYellowBonus, 100);
    EXPECT_EQ(p.state.intScore, 600);
    EXPECT_EQ(test::StateOf(p.state), TurnState::WaitingForBlueStartRoll);

    auto blue = Start(5, 2, "Top5");
    Go(blue, {S("Dot1"), E("Dot2"), SW("400TR1"), SE("400TR3"), W("400TR2")});
    EXPECT_EQ(p.state.lblEnd, "Score Bonus of 400");  // 400TR complete, the blue ball alone
    Go(blue, {N("Dot4")});  // every spot around Dot4 is now blue

    ExpectPath(yellow, Palette::Yellow);
    ExpectPath(blue, Palette::LightBlue);
    EXPECT_EQ(p.state.intBlueBonus, 100);
    EXPECT_EQ(p.state.intScore, 600 + 1200 + 400 + 100);
    EXPECT_EQ(p.state.strPosition, "Dot4");
    ExpectOver("Bonus score for the blue ball is 100. Game over!  Final Score is 2300.",
               "Have another go, I'm sure you'll do better next time!");
}

TEST_F(WholeGame, BlueIsStuckOnTheMoveThatCompletesASection) {
    auto yellow = Start(1, 2, "Top1");
    Go(yellow, {S("100TL1"), S("100TL4"), S("Dot5"), S("300TL1"), S("Dot14"), S("Dot19"), S("Dot23"),
                S("Dot27"), S("500ML1"), SE("Dot35"), S("Dot40"), W("Dot39"), S("Dot44"), S("Dot47"),
                S("Bottom0")});
    EXPECT_EQ(p.state.intScore, 2300);

    auto blue = Start(3, 1, "Top3");
    Go(blue, {S("100TL3"), S("100TL6"), S("Dot7"), SW("Dot9"), S("300TL2"), S("300TL3"), S("Dot24"),
              S("Dot28"), S("Dot31"), SW("500ML2")});
    ExpectPath(yellow, Palette::Yellow);
    ExpectPath(blue, Palette::LightBlue);
    // 200 in 100TL, 600 in 300TL, 500 and a doubled bonus of 1000 in 500ML, 300 ball bonus.
    EXPECT_EQ(p.state.intScore, 2300 + 2600);
    EXPECT_EQ(p.state.intFilled500ML, 2);
    ExpectOver("Bonus score for the blue ball is 300. Game over!  Final Score is 4900.",
               "Have another go, I'm sure you'll do better next time!");  // replaces "Score Bonus of 1000"
}

TEST_F(WholeGame, TheBlueStartCircleHasNoWayOn) {
    auto yellow = Start(2, 5, "Top2");
    Go(yellow, {SW("100TL1"), E("100TL2"), S("100TL5"), S("Dot6"), S("Dot9"), S("300TL2"), S("300TL3"),
                S("Dot24"), S("Dot28"), S("Dot31"), S("Dot35"), S("Dot40"), S("200BL2"), S("Dot48"),
                S("Bottom1")});
    EXPECT_EQ(p.state.intScore, 2100);

    p.Roll(1, 4);
    Check("the blue start roll");
    p.Click("Top1");  // both spots below it are yellow
    EXPECT_EQ(p.Colour("Top1"), Palette::LightBlue);
    EXPECT_EQ(p.state.strPosition, "Top1");
    EXPECT_EQ(p.state.intBlueBonus, 0);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(p.Enabled("Top" + std::to_string(n)));
    Check("Top1");
    ExpectPath(yellow, Palette::Yellow);
    EXPECT_EQ(p.Colour("Top4"), Palette::LightGrey);
    ExpectOver("Bonus score for the blue ball is 0. Game over!  Final Score is 2100.",
               "Have another go, I'm sure you'll do better next time!");
    EXPECT_EQ(p.Colour("Top4"), Palette::LightGrey);  // the other die's circle takes no start
}

} // namespace
} // namespace marvolt
