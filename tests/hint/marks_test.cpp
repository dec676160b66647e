// The marks of a review's decisions, and the bands of the skill figure.
#include <gtest/gtest.h>

#include <random>

#include "game/record.h"
#include "game/seams.h"
#include "hint/coach.h"
#include "reason_print.h"

namespace marvolt::hint {
namespace {

TEST(Marks, ACostIsMarkedByTheLimitsItReaches) {
    struct Case {
        double cost;
        bool withinNoise;
        Mark expected;
    };
    for (const Case& c : {Case{0, true, Mark::Best}, Case{kInaccuracyCost - 1, false, Mark::Best},
                          Case{kInaccuracyCost, false, Mark::Inaccuracy}, Case{kMistakeCost - 1, false, Mark::Inaccuracy},
                          Case{kMistakeCost, false, Mark::Mistake}, Case{kBlunderCost - 1, false, Mark::Mistake},
                          Case{kBlunderCost, false, Mark::Blunder}, Case{kBlunderCost * 3, true, Mark::Best}})
        EXPECT_EQ(MarkOf(c.cost, c.withinNoise), c.expected) << c.cost << (c.withinNoise ? " within noise" : "");
    static_assert(kInaccuracyCost < kMistakeCost && kMistakeCost < kBlunderCost);
}

TEST(Marks, EachBandHoldsTheFiguresNearestItsPlayer) {
    for (std::size_t i = 0; i < kSkillReferences.size(); ++i) {
        const SkillReference& r = kSkillReferences[i];
        EXPECT_EQ(static_cast<std::size_t>(r.band), i);
        EXPECT_EQ(BandOf(r.skill), r.band);
        if (i + 1 == kSkillReferences.size()) continue;
        // The stronger player's figure is the smaller, and the limit lies halfway.
        const SkillReference& weaker = kSkillReferences[i + 1];
        ASSERT_LT(r.skill, weaker.skill);
        const double limit = UpperLimitOf(r.band);
        EXPECT_DOUBLE_EQ(limit, (r.skill + weaker.skill) / 2);
        EXPECT_EQ(BandOf(limit - 1), r.band);
        EXPECT_EQ(BandOf(limit), weaker.band);
    }
    EXPECT_EQ(BandOf(1e9), SkillBand::Random);
}

// The review carries each decision's mark and, for a costly one, the reason the coach
// gives for it at that position; its counts add up to its decisions.
TEST(Marks, TheReviewCarriesMarksAndReasons) {
    const Budget budget{std::chrono::nanoseconds(0), 1000, 1};
    int costly = 0;
    for (unsigned seed : {3u, 8u}) {
        std::mt19937 random(seed);
        SystemSeams seams;
        Game game(seams);
        GameRecord record;
        std::vector<CompactGame> positions;  // before each input
        while (!game.IsOver()) {
            positions.push_back(CompactGame::From(game.state()));
            if (game.state().cmdRollEnabled) {
                record.RollDiceWithFaces(game, int(random() % 6) + 1, int(random() % 6) + 1);
            } else {
                const SpotList choices = game.Choices();
                record.ClickTarget(game, choices[int(random() % unsigned(choices.size()))]);
            }
        }
        const GameReview review = ReviewGame(record, budget);
        ASSERT_TRUE(review.over);
        MarkCounts counts{};
        for (const ReviewedDecision& d : review.decisions) {
            ++counts[static_cast<std::size_t>(d.mark)];
            EXPECT_EQ(d.mark, MarkOf(d.cost, d.withinNoise));
            const CompactGame& position = positions[std::size_t(d.event)];
            if (NeedsReason(d.cost, d.withinNoise)) {
                ++costly;
                EXPECT_NE(d.reason.kind, ReasonKind::None);
                EXPECT_EQ(d.reason, Explain(position, d.made, d.best));
            } else {
                EXPECT_EQ(d.reason.kind, ReasonKind::None);
            }
        }
        EXPECT_EQ(counts, review.marks);
    }
    EXPECT_GT(costly, 3);  // a random player's games have costly choices to explain
}

} // namespace
} // namespace marvolt::hint
