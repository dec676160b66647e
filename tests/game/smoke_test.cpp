// A first scripted game: yellow straight down the left edge into Bottom0.
#include <gtest/gtest.h>

#include "forced_seams.h"
#include "game/game.h"

namespace marvolt {
namespace {

TEST(ScriptedGame, YellowRunsDownTheLeftEdgeIntoBottom0) {
    test::ForcedSeams seams;
    Game game(seams);
    const Board& board = Board::Get();
    seams.Force(1, 2);
    game.RollDice();
    EXPECT_EQ(game.state().lblInstructions, "Now select a starting point for the yellow ball.");
    game.ClickTarget(board.FindSpot("Top1"));
    ASSERT_EQ(game.state().strPosition, "Top1");
    EXPECT_EQ(game.state().lblInstructions, "Now roll the dice!");
    // South is permitted by a 4, the total 4, or the total 9.
    const char* path[] = {"100TL1", "100TL4", "Dot5", "300TL1", "Dot14", "Dot19", "Dot23",
                          "Dot27", "500ML1", "500ML2", "Dot39", "Dot44", "Dot47", "Bottom0"};
    for (const char* spot : path) {
        seams.Force(4, 1);
        game.RollDice();
        game.ClickTarget(board.FindSpot(spot));
        ASSERT_EQ(game.state().strPosition, spot == std::string("Bottom0") ? "BlueBall" : spot) << spot;
    }
    EXPECT_EQ(game.state().intYellowSections, 3);
    // 100 + 100, 300, 500 + 500 + bonus 500, Bottom0 1000, ball bonus 300
    EXPECT_EQ(game.state().intScore, 3300);
    EXPECT_EQ(game.state().txtScore, "3300");
    EXPECT_EQ(game.state().lblInstructions,
              "Bonus score for Yellow Ball is 300. You're halfway there! Now play the blue ball.");
    EXPECT_EQ(seams.beeps, 0);
}

} // namespace
} // namespace marvolt
