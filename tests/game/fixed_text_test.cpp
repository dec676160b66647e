// The texts of the game's state: held in place, compared and printed as text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/fixed_text.h"
#include "game/game_state.h"

namespace marvolt {
namespace {

// Checks the fixed-capacity text that the game state keeps its labels in. One text is reassigned
// and read back through its string-like operations, then over-long input is cut to the capacity,
// then long game messages go through GameState fields and must come back whole.
TEST(FixedText, HoldsComparesAndJoinsTextsLikeAString) {
    FixedText<15> t = "BlueBall";
    EXPECT_EQ(t, "BlueBall");
    EXPECT_NE(t, "BlueBal");
    EXPECT_EQ(std::string(t), "BlueBall");
    EXPECT_STREQ(t.c_str(), "BlueBall");
    EXPECT_EQ(t.size(), 8u);
    EXPECT_TRUE(t.starts_with("Blue"));
    EXPECT_EQ(t.find("Ball"), 4u);
    EXPECT_EQ(t.find("Top"), std::string::npos);
    t = "Top1";  // a shorter text leaves nothing of the longer one behind
    EXPECT_STREQ(t.c_str(), "Top1");
    EXPECT_EQ(t, FixedText<7>("Top1"));
    t.clear();
    EXPECT_TRUE(t.empty());
    FixedText<79> joined = "Score Bonus of ";
    // append takes numbers as well as text and returns the text itself, so calls chain: -5 and
    // then 1000 are written one after the other, giving -51000 and not a sum.
    EXPECT_STREQ(joined.append(-5).append(1000).c_str(), "Score Bonus of -51000");
    std::ostringstream out;
    out << FixedText<7>("00000");
    EXPECT_EQ(out.str(), "00000");
}

TEST(FixedText, CutsWhatDoesNotFit) {
    FixedText<3> caption = "12345";
    EXPECT_EQ(caption, "123");
    caption = "1";
    // One character is held and room for two remains, so "2345" gives up just its "23".
    EXPECT_EQ(caption.append("2345"), "123");
    // A full text stays as it is when more is appended.
    EXPECT_EQ(caption.append(9), "123");
}

TEST(FixedText, TheLongestMessagesFit) {
    const std::string longest =
        "Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is 600. Now play the blue ball.";
    GameState s;
    s.lblInstructions = longest;
    EXPECT_EQ(s.lblInstructions, longest);
    s.lblEnd = "Very good, you are well on your way to achieving Marvolt Wizardry!";
    EXPECT_EQ(s.lblEnd, "Very good, you are well on your way to achieving Marvolt Wizardry!");
    s.txtScore = "11700";
    EXPECT_EQ(s.txtScore, "11700");
}

} // namespace
} // namespace marvolt
