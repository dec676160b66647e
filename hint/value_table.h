#pragma once
// A learned estimate of what is still to come: for a position just after a choice
// (before a roll, or over), the points a player will add to the score by the end.
// It is the sum of the weights of the position's features, all of them yes-or-no:
//   - the ball's spot, per ball (the last meaning "not placed");
//   - per section and ball: how many of its spots are coloured, whether the ball in
//     play has entered it, whether the yellow ball has;
//   - per ball, how many ways out of the ball's spot are free, and which bottom spots are;
//   - per free way out of the ball's spot: its direction, crossed with the ball's row
//     and the ball;
//   - a bias.
// The weights come from bench/coach_learn (policy iteration on seeded games) and are
// checked in as hint/value_table.inc. Alone the table plays weakly; it is the policy
// the search's rollouts follow, which makes them far closer to the coach's own play
// than random rollouts.
#include <array>
#include <cstdint>

#include "hint/compact_game.h"

namespace marvolt::hint {

namespace features {
constexpr int kPlaces = kSpots + 1;                      // a spot, or not placed
// A ball's section features, section by section: how many of its spots are filled
// (0 to its size), whether the ball entered it, whether the yellow ball did.
constexpr int kSectionCounts = kSectionSpots + kSections;
constexpr int kEntered = kSectionCounts;
constexpr int kYellowEntered = kEntered + kSections;
constexpr int kSectionSlots = kYellowEntered + kSections;
constexpr int kSpot = 0;
constexpr int kSection = kSpot + 2 * kPlaces;
constexpr int kFreeWays = kSection + 2 * kSectionSlots;
constexpr int kBottomFree = kFreeWays + 2 * (kDirections + 1);
constexpr int kWayByRow = kBottomFree + 2 * kColumns;
constexpr int kBias = kWayByRow + 2 * kRows * kDirections;
constexpr int kCount = kBias + 1;
constexpr int kMostActive = 1 + 3 * kSections + 1 + kColumns + kDirections + 1;
} // namespace features

struct FeatureList {
    std::array<std::uint16_t, features::kMostActive> index{};
    int count = 0;
};

// The features of a position in a roll phase or over.
FeatureList FeaturesOf(const CompactGame& game);

using Weights = std::array<float, features::kCount>;

// The checked-in table.
const Weights& LearnedWeights();

// The points still to come after a position in a roll phase; 0 once over.
double FutureGain(const CompactGame& game, const Weights& w);

// What the greedy player sees in a choice: the score after it plus the future gain.
double ChoiceWorth(const CompactGame& game, SpotId spot, const Weights& w);

// The choice of Choices() with the highest ChoiceWorth; the first in board order among
// equals. A move sums only what it changes.
SpotId GreedyChoice(const CompactGame& game, const Weights& w);

// The game finished by choices greedy on the table, with dice drawn from `seed` as
// the search's rollouts draw them: its final score.
int GreedyPlayout(CompactGame game, std::uint64_t seed, const Weights& w);

} // namespace marvolt::hint
