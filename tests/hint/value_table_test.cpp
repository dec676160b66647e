// The learned value table: its features are well formed, and the checked-in weights
// say something true (a short seeded check against games played on them).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "hint/random.h"
#include "hint/search.h"
#include "hint/value_table.h"

namespace marvolt::hint {
namespace {

// Positions just after every choice of a few games greedy on the table, with the
// points each game still went on to make.
struct Seen { CompactGame position; int toCome; };

std::vector<Seen> GreedyGames(int games, std::vector<int>* finals = nullptr) {
    std::vector<Seen> seen;
    for (int g = 0; g < games; ++g) {
        Random dice(Mix(900000 + std::uint64_t(g)));
        CompactGame game;
        std::vector<CompactGame> after;
        while (game.phase != Phase::Over) {
            if (IsChoice(game.phase)) {
                game.Choose(GreedyChoice(game, LearnedWeights()));
                if (game.phase != Phase::Over) after.push_back(game);
            } else {
                const Random::Throw t = dice.ThrowDice();
                game.Roll(t.die1, t.die2);
            }
        }
        for (const CompactGame& p : after) seen.push_back({p, game.score - p.score});
        if (finals) finals->push_back(game.score);
    }
    return seen;
}

TEST(ValueTable, EachPositionHasDistinctFeaturesInRange) {
    for (const Seen& s : GreedyGames(20)) {
        const FeatureList f = FeaturesOf(s.position);
        ASSERT_LE(f.count, features::kMostActive);
        const std::set<int> distinct(f.index.begin(), f.index.begin() + f.count);
        EXPECT_EQ(int(distinct.size()), f.count);
        EXPECT_LT(*distinct.rbegin(), features::kCount);
        EXPECT_TRUE(distinct.count(features::kBias));
    }
}

TEST(ValueTable, TheCheckedInWeightsPredictTheirOwnGamesAndPlayWell) {
    std::vector<int> finals;
    const std::vector<Seen> seen = GreedyGames(300, &finals);
    double error = 0, absolute = 0;
    for (const Seen& s : seen) {
        const double e = FutureGain(s.position, LearnedWeights()) - s.toCome;
        error += e;
        absolute += std::abs(e);
    }
    // Fitted on such games: unbiased on fresh ones (about -46 here), and close
    EXPECT_LT(std::abs(error / double(seen.size())), 150);
    // (about 890 here, where the points to come run from some 7,000 down to 0).
    EXPECT_LT(absolute / double(seen.size()), 1100);
    double sum = 0;
    for (const int f : finals) sum += f;
    // Greedy on points now averages about 5,000, random play about 4,100.
    EXPECT_GT(sum / double(finals.size()), 6000);
}

// The greedy choice sums only what a move changes: it must pick as the whole sum does.
TEST(ValueTable, TheGreedyChoiceIsTheOneWorthMost) {
    int positions = 0;
    for (int g = 0; g < 40; ++g) {
        Random dice(Mix(7000 + std::uint64_t(g))), clicks(Mix(8000 + std::uint64_t(g)));
        CompactGame game;
        while (game.phase != Phase::Over) {
            if (!IsChoice(game.phase)) {
                const Random::Throw t = dice.ThrowDice();
                game.Roll(t.die1, t.die2);
                continue;
            }
            const ChoiceList choices = game.Choices();
            const SpotId pick = GreedyChoice(game, LearnedWeights());
            double most = -1e9;
            for (const SpotId spot : choices) most = std::max(most, ChoiceWorth(game, spot, LearnedWeights()));
            ASSERT_NE(std::find(choices.begin(), choices.end(), pick), choices.end());
            EXPECT_NEAR(ChoiceWorth(game, pick, LearnedWeights()), most, 1e-3);
            positions += choices.count > 1;
            // Random play, so every kind of move and ball end comes up.
            game.Choose(choices.spot[clicks.Below(choices.count)]);
        }
    }
    EXPECT_GT(positions, 300);
}

TEST(ValueTable, NothingIsToComeOnceTheGameIsOver) {
    CompactGame over;
    over.phase = Phase::Over;
    EXPECT_EQ(FutureGain(over, LearnedWeights()), 0);
}

// The checked-in calibration lifts the greedy rollouts' means to what the coach scores.
// Each line must rise with the rollouts and never value them below what they made,
// and the start of a game must be worth about what the coach makes over many seeded
// games (7,726 on average over 10,000): a line fitted to the wrong games, or written
// with its two numbers swapped, fails here.
TEST(ValueMap, TheCalibrationMapsTheRolloutsToTheCoachsScores) {
    constexpr double kLines[][2] = {
#include "hint/value_map.inc"
    };
    for (const auto& [a, b] : kLines) {
        EXPECT_GT(b, 0.5);
        EXPECT_LT(b, 1.5);
        // The coach plays better than the greedy player of the rollouts, never worse.
        for (const double mean : {6000.0, 7500.0, 9000.0})
            EXPECT_GT(a + b * mean, mean - 250) << a << " + " << b << " x at " << mean;
    }
    const Hint start = *Search(CompactGame{}, Budget{std::chrono::nanoseconds(0), 4000, 1});
    EXPECT_NEAR(start.expected, 7726, 400);
}

} // namespace
} // namespace marvolt::hint
