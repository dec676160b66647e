#include "hint/value_table.h"

#include <bit>

#include "hint/random.h"

namespace marvolt::hint {

namespace {

constexpr int kLastRow = kRows - 1;

// Where each section's counts start among a ball's section features.
constexpr std::array<int, kSections> kCountStart = [] {
    std::array<int, kSections> start{};
    int at = 0;
    for (int s = 0; s < kSections; ++s) {
        start[s] = at;
        at += kSectionInfo[s].size + 1;
    }
    return start;
}();
static_assert(kCountStart[kSections - 1] + kSectionInfo[kSections - 1].size + 1 == 26 + kSections);

constexpr Weights kLearned = {
#include "hint/value_table.inc"
};

} // namespace

const Weights& LearnedWeights() { return kLearned; }

FeatureList FeaturesOf(const CompactGame& game) {
    using namespace features;
    FeatureList list;
    const auto add = [&list](int index) { list.index[list.count++] = static_cast<std::uint16_t>(index); };
    const int ball = game.blue ? 1 : 0;
    add(kSpot + ball * kPlaces + (game.position == kNoSpot ? kSpots : game.position));
    const int sections = kSection + ball * kSectionSlots;
    const std::uint8_t entered = game.blue ? game.blueSections : game.yellowSections;
    for (int s = 0; s < kSections; ++s) {
        add(sections + kCountStart[s] + game.filled[s]);
        if (entered >> s & 1) add(sections + 26 + kSections + s);
        if (game.yellowSections >> s & 1) add(sections + 26 + 2 * kSections + s);
    }
    add(kFreeWays + ball * (kDirections + 1) + std::popcount(game.ways));
    for (int c = 0; c < kColumns; ++c)
        if (game.colour[SpotAt(kLastRow, c)] == Ball::Free) add(kBottomFree + ball * kColumns + c);
    if (game.position != kNoSpot) {
        const int row = game.position / kColumns;
        for (unsigned open = game.ways; open; open &= open - 1)
            add(kWayByRow + (ball * kRows + row) * kDirections + std::countr_zero(open));
    }
    add(kBias);
    return list;
}

double FutureGain(const CompactGame& game, const Weights& w) {
    if (game.phase == Phase::Over) return 0;
    const FeatureList f = FeaturesOf(game);
    double sum = 0;
    for (int i = 0; i < f.count; ++i) sum += w[f.index[i]];
    return sum;
}

SpotId GreedyChoice(const CompactGame& game, const Weights& w) {
    const ChoiceList choices = game.Choices();
    if (choices.count == 1) return choices.spot[0];
    SpotId best = kNoSpot;
    double bestValue = 0;
    for (const SpotId spot : choices) {
        CompactGame after = game;
        after.Choose(spot);
        const double value = after.score + FutureGain(after, w);
        if (best == kNoSpot || value > bestValue) best = spot, bestValue = value;
    }
    return best;
}

int GreedyPlayout(CompactGame game, std::uint64_t seed, const Weights& w) {
    Random dice(seed);
    while (game.phase != Phase::Over) {
        if (IsChoice(game.phase)) {
            game.Choose(GreedyChoice(game, w));
        } else {
            const int throw36 = dice.Below(36);
            game.Roll(throw36 / 6 + 1, throw36 % 6 + 1);
        }
    }
    return game.score;
}

} // namespace marvolt::hint
