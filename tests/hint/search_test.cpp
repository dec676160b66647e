// The hint's search: what it answers is one of the choices the game accepts, the
// same for the same position, and right where the right answer can be worked out
// by hand.
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <thread>

#include "game/play_helpers.h"
#include "hint/search.h"

namespace marvolt::hint {
namespace {

using test::ForcedSeams;
using test::Id;
using test::Play;

const Budget kCounted{std::chrono::nanoseconds(0), 8000, 1};

// The state after the game's own roll of these dice from the position set up on `p`.
GameState Rolled(Play& p, int die1, int die2) {
    p.Roll(die1, die2);
    return p.state;
}

// The states before the clicks of a few random games, with more than one choice each.
std::vector<GameState> PositionsOfRandomGames(int games) {
    std::vector<GameState> positions;
    std::mt19937 random(7);
    for (int g = 0; g < games; ++g) {
        ForcedSeams seams;
        Game game(seams);
        while (!game.IsOver()) {
            if (game.state().cmdRollEnabled) {
                positions.push_back(game.state());
                game.RollDiceWithFaces(int(random() % 6) + 1, int(random() % 6) + 1);
                continue;
            }
            const SpotList choices = game.Choices();
            if (choices.size() > 1) positions.push_back(game.state());
            game.ClickTarget(choices[int(random() % unsigned(choices.size()))]);
        }
    }
    return positions;
}

TEST(HintSearch, NamesEveryChoiceOfTheGameAndPicksOneOfThem) {
    const Budget small{std::chrono::nanoseconds(0), 200, 1};
    int atChoice = 0, beforeRoll = 0;
    for (const GameState& s : PositionsOfRandomGames(10)) {
        ForcedSeams seams;
        const Game game(seams, s);
        const std::optional<Hint> hint = Search(CompactGame::From(s), small);
        ASSERT_TRUE(hint);
        if (!s.cmdRollEnabled) {
            ++atChoice;
            ASSERT_TRUE(hint->atChoice);
            std::vector<SpotId> named;
            for (const ChoiceValue& c : hint->choices) named.push_back(c.spot);
            const SpotList choices = game.Choices();
            ASSERT_EQ(named, std::vector<SpotId>(choices.begin(), choices.end()));
            EXPECT_TRUE(game.Offered(hint->best));
        } else {
            ++beforeRoll;
            EXPECT_FALSE(hint->atChoice);
            EXPECT_EQ(hint->best, kNoSpot);
        }
        // A final score is never below the score already made, nor above the most a game can make.
        EXPECT_GE(hint->expected, s.intScore);
        EXPECT_LE(hint->expected, 11700);
    }
    EXPECT_GT(atChoice, 100);
    EXPECT_GT(beforeRoll, 100);
}

TEST(HintSearch, IsTheSameForTheSamePositionOnAnyNumberOfThreads) {
    const std::vector<GameState> positions = PositionsOfRandomGames(2);
    for (std::size_t i = 0; i < positions.size(); i += 11) {
        GameState other = positions[i];
        // The same position reached another way: texts that the rules never read differ.
        other.lblEnd = "Score Bonus of 100";
        other.lblInstructions = "";
        const Hint one = *Search(CompactGame::From(positions[i]), kCounted);
        for (const int threads : {1, 2, 4}) {
            Budget budget = kCounted;
            budget.threads = threads;
            const Hint again = *Search(CompactGame::From(other), budget);
            ASSERT_EQ(again.best, one.best) << "position " << i << ", " << threads << " threads";
            ASSERT_EQ(again.expected, one.expected);
            ASSERT_EQ(again.rollouts, one.rollouts);
            ASSERT_EQ(again.choices.size(), one.choices.size());
            for (std::size_t c = 0; c < one.choices.size(); ++c) {
                EXPECT_EQ(again.choices[c].spot, one.choices[c].spot);
                EXPECT_EQ(again.choices[c].expected, one.choices[c].expected);
            }
        }
    }
}

// Positions whose every choice ends the game at once, so each choice's final score
// is known exactly, and the position with one choice only.
TEST(HintSearch, PicksTheChoiceThatCanBeWorkedOutByHand) {
    struct Case {
        const char* what;
        GameState position;
        SpotId best;
        std::vector<std::pair<SpotId, double>> expected;  // exact final scores, where known
    };
    // Blue on Dot49 over the bottom row; 3 and 5 permit south-west and south-east only
    // (west and east are visited anyway). Blue entered 200BL before: a ball bonus of 100.
    Play bottom;
    bottom.Stand("Dot49", "Blue");
    bottom.SetScore(4000);
    bottom.Visit({"200BL5", "Dot50"}, Palette::Yellow);
    bottom.Visit({"200BL4"}, Palette::LightBlue);
    // Blue on Dot35; 5 and 6 permit west (11), east (6) and south-east (5). West is
    // 500ML2, completing 500ML that yellow entered: 500 and a doubled bonus of 1000.
    // East is Dot36. Every other spot around them is visited, so both moves end the game.
    Play doubled;
    doubled.Stand("Dot35", "Blue");
    doubled.SetScore(5000);
    doubled.Visit({"500ML1", "Dot31", "Dot32", "Dot33", "Dot37", "Dot39", "Dot40", "Dot41", "200BL1"},
                  Palette::Yellow);
    Play start;

    const Case cases[] = {
        {"the better bottom spot", Rolled(bottom, 3, 5), Id("Bottom2"),
         {{Id("Bottom2"), 4000 + 500 + 100}, {Id("Bottom4"), 4000 + 200 + 100}}},
        {"the completion that doubles a bonus", Rolled(doubled, 5, 6), Id("500ML2"),
         {{Id("500ML2"), 5000 + 500 + 1000 + 100}, {Id("Dot36"), 5000}}},
        // The yellow start with a double: one circle only.
        {"the only choice", Rolled(start, 3, 3), Id("Top3"), {}},
    };
    for (const Case& c : cases) {
        ForcedSeams seams;
        const Game game(seams, c.position);
        const Hint hint = *Search(CompactGame::From(c.position), kCounted);
        EXPECT_EQ(hint.best, c.best) << c.what;
        ASSERT_TRUE(hint.atChoice) << c.what;
        EXPECT_TRUE(game.Offered(hint.best)) << c.what;
        EXPECT_EQ(hint.choices.size(), c.expected.empty() ? 1 : c.expected.size()) << c.what;
        for (const auto& [spot, score] : c.expected) {
            bool found = false;
            for (const ChoiceValue& v : hint.choices)
                if (v.spot == spot) {
                    found = true;
                    EXPECT_EQ(v.expected, score) << c.what << ", " << Board::Get().spot(spot).name;
                }
            EXPECT_TRUE(found) << c.what << ": " << Board::Get().spot(spot).name << " is no choice";
        }
    }
}

// Before a roll on Dot49 with only the bottom row open, every throw that offers a move
// ends the game: the expected score is the mean, over those throws, of the best bottom.
TEST(HintSearch, BeforeARollIsTheMeanOverTheThrowsOfTheBestChoice) {
    Play p;
    p.Stand("Dot49", "Blue");
    p.Visit({"200BL3", "200BL4", "Dot45", "200BL5", "Dot50"}, Palette::Yellow);
    double total = 0;
    int throws = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            const auto thrown = [&](int n) { return a == n || b == n || a + b == n; };
            int best = 0;  // south-west Bottom2, south Bottom3, south-east Bottom4
            if (thrown(3) || thrown(10)) best = std::max(best, 500);
            if (thrown(4) || thrown(9)) best = std::max(best, 300);
            if (thrown(5) || thrown(8)) best = std::max(best, 200);
            if (best) total += best, ++throws;
        }
    // The score so far, and a blue bonus of 0: blue entered no section.
    const Hint hint = *Search(CompactGame::From(p.state), kCounted);
    EXPECT_FALSE(hint.atChoice);
    EXPECT_NEAR(hint.expected, total / throws, 1e-9);
}

// The map before a roll and the list after it are one search: for every throw, in
// either order, the choice it leads to is valued as the search after the roll values
// it, choice by choice, and the hint handed on from the map is that search's.
TEST(HintSearch, TheMapBeforeARollShowsWhatTheListAfterItShows) {
    const Budget small{std::chrono::nanoseconds(0), 200, 1};
    const std::vector<GameState> positions = PositionsOfRandomGames(1);
    int compared = 0;
    for (std::size_t i = 0; i < positions.size(); i += 7) {
        if (!positions[i].cmdRollEnabled) continue;
        const CompactGame before = CompactGame::From(positions[i]);
        const Hint map = *Search(before, small);
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                CompactGame rolled = before;
                rolled.Roll(a, b);
                const std::optional<Hint> handed = AnswerOf(map, a, b);
                ASSERT_EQ(handed.has_value(), IsChoice(rolled.phase));
                if (!handed) continue;
                const Hint list = *Search(rolled, small);
                const ThrowValue& t = map.throws[std::size_t((a - 1) * 6 + (b - 1))];
                EXPECT_EQ(t.expected, list.expected);
                EXPECT_EQ(t.answer, list.best);
                EXPECT_EQ(handed->best, list.best);
                EXPECT_EQ(handed->expected, list.expected);
                ASSERT_EQ(handed->choices.size(), list.choices.size());
                for (std::size_t c = 0; c < list.choices.size(); ++c) {
                    EXPECT_EQ(handed->choices[c].spot, list.choices[c].spot);
                    EXPECT_EQ(handed->choices[c].expected, list.choices[c].expected);
                    EXPECT_EQ(handed->choices[c].cost, list.choices[c].cost);
                    EXPECT_EQ(handed->choices[c].noise, list.choices[c].noise);
                }
                ++compared;
            }
    }
    EXPECT_GT(compared, 100);
}

TEST(HintSearch, StopsSoonWhenCancelledAndSaysSo) {
    const GameState start;
    std::atomic<bool> cancel{false};
    std::optional<Hint> hint;
    // Rollouts without end: only the cancel can stop this search.
    std::thread search([&] { hint = Search(CompactGame::From(start), {std::chrono::nanoseconds(0), 1ll << 60, 2}, &cancel); });
    cancel = true;
    search.join();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->cancelled);
}

TEST(HintSearch, HasNothingToSayAfterGameOver) {
    GameState over;
    over.cmdYesVisible = true;
    EXPECT_FALSE(Search(CompactGame::From(over), kCounted));
}

} // namespace
} // namespace marvolt::hint
