// The end of each ball: its bonus, its message, the hand-over to the blue ball, the
// final score and the rating.
#include <gtest/gtest.h>

#include "play_helpers.h"
#include "turn_states.h"

namespace marvolt {
namespace {

using test::Play;

// Each rating applies only above its bound: over 10000 for this one, over 7500 and over 5000 for
// the next two, and the last for 5000 or less, as the cases below pin down.
constexpr const char* kExcellent = "Excellent, you are a true Marvolt Wizard!";
constexpr const char* kVeryGood = "Very good, you are well on your way to achieving Marvolt Wizardry!";
constexpr const char* kNotBad = "Not bad, keep at it and one day you may achieve Marvolt Wizardry!";
constexpr const char* kAnotherGo = "Have another go, I'm sure you'll do better next time!";

TEST(GameOver, FinalMessageAndRating) {
    // The score here is the one before the blue ball's bonus; the final score in the message and
    // the rating both include it.
    struct Case { int score, blueSections; const char* instructions; const char* rating; };
    // Pairs such as 7500 and 7501 sit on either side of a bound. The rows with sections show that
    // the bonus is added before the rating is chosen: 9800 alone would be very good, but 9800 + 3
    // * 100 = 10100 is excellent.
    const Case cases[] = {
        {10000, 0, "Bonus score for the blue ball is 0. Game over!  Final Score is 10000.", kVeryGood},
        {10001, 0, "Bonus score for the blue ball is 0. Game over!  Final Score is 10001.", kExcellent},
        {7500, 0, "Bonus score for the blue ball is 0. Game over!  Final Score is 7500.", kNotBad},
        {7501, 0, "Bonus score for the blue ball is 0. Game over!  Final Score is 7501.", kVeryGood},
        {5000, 0, "Bonus score for the blue ball is 0. Game over!  Final Score is 5000.", kAnotherGo},
        {5001, 0, "Bonus score for the blue ball is 0. Game over!  Final Score is 5001.", kNotBad},
        {0, 0, "Bonus score for the blue ball is 0. Game over!  Final Score is 0.", kAnotherGo},
        {9900, 1, "Bonus score for the blue ball is 100. Game over!  Final Score is 10000.", kVeryGood},
        {9800, 3, "Bonus score for the blue ball is 300. Game over!  Final Score is 10100.", kExcellent},
        {4900, 2, "Bonus score for the blue ball is 200. Game over!  Final Score is 5100.", kNotBad},
        {6200, 2, "Bonus score for the blue ball is 200. Game over!  Final Score is 6400.", kNotBad},
        {11100, 6, "Bonus score for the blue ball is 600. Game over!  Final Score is 11700.", kExcellent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instructions);
        Play p;
        p.state.strBall = "Blue";
        GameTestAccess::SetPosition(p.game, "Dot30");
        p.SetScore(c.score);
        // Only the counter is set, with no entered flags to match, so the bonus expected below has
        // to come from intBlueSections.
        p.state.intBlueSections = static_cast<std::int16_t>(c.blueSections);
        p.state.lblEnd = "Score Bonus of 400";  // the rating replaces a bonus message
        // Both start off, so that finding them on afterwards shows GameOver itself set them.
        p.state.pctWizVisible = false;
        p.state.blnWizardShown = false;
        GameTestAccess::GameOver(p.game);
        EXPECT_EQ(p.state.lblInstructions, c.instructions);
        EXPECT_EQ(p.state.lblEnd, c.rating);
        EXPECT_EQ(p.state.intBlueBonus, 100 * c.blueSections);
        EXPECT_EQ(p.state.intScore, c.score + 100 * c.blueSections);
        // The text carries no padding: a final score of 0 must read "0", not "00000".
        EXPECT_EQ(p.state.txtScore, std::to_string(c.score + 100 * c.blueSections));
        EXPECT_FALSE(p.state.cmdRollEnabled);
        EXPECT_TRUE(p.state.pctWizVisible);
        EXPECT_TRUE(p.state.blnWizardShown);
        EXPECT_TRUE(p.state.lblAgainVisible && p.state.cmdYesVisible && p.state.cmdNoVisible);
        // The position stays where the blue ball ended, whereas YellowBallDone moves it on to
        // "BlueBall".
        EXPECT_EQ(p.state.strPosition, "Dot30");
    }
}

TEST(GameOver, AClickOnATargetLeftOnKeepsTheRating) {
    Play p;
    p.state.strBall = "Blue";
    GameTestAccess::SetPosition(p.game, "Dot30");
    p.state.targetEnabled[Board::Get().FindSpot("Dot5")] = true;  // offered by an earlier roll
    GameTestAccess::GameOver(p.game);
    // Copied before the click, so the comparison is with the text GameOver wrote and not with
    // whatever the click left.
    const std::string rating = p.state.lblEnd;
    p.Click("Dot5");
    // During play a click on a dot empties lblEnd, which here would lose the rating.
    EXPECT_EQ(p.state.lblEnd, rating);
    EXPECT_EQ(p.EnabledTargets(), std::set<std::string>{});
}

// YellowBallDone is called directly on a prepared state. Each section pays 100, as in 2400 + 6 *
// 100 = 3000, and blnYellowStuck decides which of the two wordings is expected.
TEST(YellowBallDone, BonusMessageAndHandOver) {
    struct Case { int score, sections; bool stuck; const char* instructions; const char* text; };
    const Case cases[] = {
        {3000, 3, false, "Bonus score for Yellow Ball is 300. You're halfway there! Now play the blue ball.",
         "3300"},
        {0, 0, true,
         "Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is 0. "
         "Now play the blue ball.",
         "0"},
        {1000, 0, false, "Bonus score for Yellow Ball is 0. You're halfway there! Now play the blue ball.", "1000"},
        {2400, 6, true,
         "Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is 600. "
         "Now play the blue ball.",
         "3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instructions);
        Play p;
        p.Visit({"Dot5", "100TL4"});
        p.Stand("Dot6");
        p.state.strBall = "Blue";  // as the caller leaves it
        p.state.blnYellowStuck = c.stuck;
        // For a score of 0 the call is skipped, so that row relies on the setup above leaving
        // intScore at 0.
        if (c.score) p.SetScore(c.score);
        p.state.intYellowSections = static_cast<std::int16_t>(c.sections);
        p.state.cmdRollEnabled = false;
        p.state.lblEnd = "Score Bonus of 100";
        // Taken after the last setup line and before the call, so a difference from it is
        // YellowBallDone's doing.
        const GameState before = p.state;
        GameTestAccess::YellowBallDone(p.game);
        EXPECT_EQ(p.state.lblInstructions, c.instructions);
        EXPECT_EQ(p.state.intYellowBonus, 100 * c.sections);
        EXPECT_EQ(p.state.intScore, c.score + 100 * c.sections);
        EXPECT_EQ(p.state.txtScore, c.text);
        EXPECT_EQ(p.state.strPosition, "BlueBall");
        EXPECT_TRUE(p.state.cmdRollEnabled);
        EXPECT_TRUE(p.state.blnBlueStart);
        EXPECT_TRUE(p.state.pctWizVisible);
        EXPECT_TRUE(p.state.blnWizardShown);
        // Unlike GameOver, the hand-over leaves an earlier bonus message in place.
        EXPECT_EQ(p.state.lblEnd, "Score Bonus of 100");
        // Nothing of the board or the section record is reset.
        EXPECT_EQ(p.state.spotColour, before.spotColour);
        EXPECT_EQ(p.state.intFilled100TL, before.intFilled100TL);
        EXPECT_EQ(p.state.blnYellow100TL, before.blnYellow100TL);
        EXPECT_EQ(p.state.targetEnabled, before.targetEnabled);
        EXPECT_EQ(test::StateOf(p.state), test::TurnState::WaitingForBlueStartRoll);
        EXPECT_EQ(test::StateProblems(p.state), "");
    }
}

} // namespace
} // namespace marvolt
