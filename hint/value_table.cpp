/*
 * Scores positions with a linear table of weights and picks the moves that a playout follows.
 * FeaturesOf turns a position into the indices of the weights that apply, FutureGain adds those
 * weights up, and ChoiceWorth does so for the position a choice leads to. GreedyChoice compares
 * the choices, taking a shorter sum for ordinary moves that has to agree with ChoiceWorth, so a
 * change to the features must be made in both places.
 */
#include "hint/value_table.h"

#include <bit>

#include "hint/random.h"

namespace marvolt::hint {

namespace {

// Where each section's counts start among a ball's section features.
constexpr std::array<int, kSections> kCountStart = [] {
    // A section takes size + 1 slots because a count of 0 has its own weight: with sizes 3 and 4,
    // the second section would start at 4 and the next at 9.
    std::array<int, kSections> start{};
    int at = 0;
    for (int s = 0; s < kSections; ++s) {
        start[s] = at;
        at += kSectionInfo[s].size + 1;
    }
    return start;
}();
static_assert(kCountStart[kSections - 1] + kSectionInfo[kSections - 1].size + 1 == features::kSectionCounts);

// Weights are found by position alone, so reordering or resizing the features makes the table's
// values apply to the wrong ones until it is learned again. A list that is too short still
// compiles, with zeros for the rest.
constexpr Weights kLearned = {
#include "hint/value_table.inc"
};

} // namespace

const Weights& LearnedWeights() { return kLearned; }

FeatureList FeaturesOf(const CompactGame& game) {
    using namespace features;
    FeatureList list;
    // Nothing checks the bound here: kMostActive has to grow with every feature that can be added.
    const auto add = [&list](int index) { list.index[list.count++] = static_cast<std::uint16_t>(index); };
    const int ball = game.blue ? 1 : 0;
    add(kSpot + ball * kPlaces + (game.position == kNoSpot ? kSpots : game.position));
    const int sections = kSection + ball * kSectionSlots;
    const std::uint8_t entered = game.blue ? game.blueSections : game.yellowSections;
    for (int s = 0; s < kSections; ++s) {
        add(sections + kCountStart[s] + game.filled[s]);
        // Bit s stands for section s. For the yellow ball both tests read the same bits, so an
        // entered section adds two features.
        if (entered >> s & 1) add(sections + kEntered + s);
        if (game.yellowSections >> s & 1) add(sections + kYellowEntered + s);
    }
    add(kFreeWays + ball * (kDirections + 1) + std::popcount(game.ways));
    for (int c = 0; c < kColumns; ++c)
        if (game.colour[SpotAt(kBottomRow, c)] == Ball::Free) add(kBottomFree + ball * kColumns + c);
    if (game.position != kNoSpot) {
        const int row = game.position / kColumns;
        // Each round drops the lowest set bit: ways 0b101 adds direction 0, then direction 2.
        for (unsigned open = game.ways; open; open &= open - 1)
            add(kWayByRow + (ball * kRows + row) * kDirections + std::countr_zero(open));
    }
    add(kBias);
    return list;
}

double FutureGain(const CompactGame& game, const Weights& w) {
    // Nothing is left to gain here, so a choice that ends the game is worth exactly its final
    // score.
    if (game.phase == Phase::Over) return 0;
    const FeatureList f = FeaturesOf(game);
    double sum = 0;
    for (int i = 0; i < f.count; ++i) sum += w[f.index[i]];
    return sum;
}

double ChoiceWorth(const CompactGame& game, SpotId spot, const Weights& w) {
    CompactGame after = game;
    after.Choose(spot);
    return after.score + FutureGain(after, w);
}

SpotId GreedyChoice(const CompactGame& game, const Weights& w) {
    using namespace features;
    const ChoiceList choices = game.Choices();
    if (choices.count == 1) return choices.spot[0];
    SpotId best = kNoSpot;
    double bestValue = 0;
    const auto consider = [&](SpotId spot, double value) {
        // The strict comparison keeps the earlier spot on a tie, and the kNoSpot test lets the
        // first value in even when it is negative.
        if (best == kNoSpot || value > bestValue) best = spot, bestValue = value;
    };
    if (game.phase != Phase::MoveChoice) {
        for (const SpotId spot : choices) consider(spot, ChoiceWorth(game, spot, w));
        return best;
    }
    // A move keeps the ball, the bottom row and every section but the one it enters, so
    // their weights are summed once; a move that ends the ball is played out in full.
    const int ball = game.blue ? 1 : 0;
    const int sections = kSection + ball * kSectionSlots;
    const std::uint8_t entered = game.blue ? game.blueSections : game.yellowSections;
    const auto sectionWeight = [&](int s, int filled, bool in, bool yellowIn) {
        return double(w[sections + kCountStart[s] + filled]) + (in ? w[sections + kEntered + s] : 0.0f) +
               (yellowIn ? w[sections + kYellowEntered + s] : 0.0f);
    };
    double shared = w[kBias];
    std::array<double, kSections> section{};
    for (int s = 0; s < kSections; ++s) {
        // Kept apart as well as summed, so that a scoring move can take its own section's old
        // share out again.
        section[s] = sectionWeight(s, game.filled[s], entered >> s & 1, game.yellowSections >> s & 1);
        shared += section[s];
    }
    for (int c = 0; c < kColumns; ++c)
        if (game.colour[SpotAt(kBottomRow, c)] == Ball::Free) shared += w[kBottomFree + ball * kColumns + c];
    const Board& board = Board::Get();
    for (const SpotId spot : choices) {
        const Spot& s = board.spot(spot);
        const std::uint8_t ways = CompactGame::WaysFrom(spot, game.colour);
        // Such a move can change more than the spot, its ways and one section, so the shared sum
        // would not hold for it.
        if (s.kind == SpotKind::Bottom || (!ways && HasStuckTest(s.row))) {
            consider(spot, ChoiceWorth(game, spot, w));
            continue;
        }
        double value = game.score + shared + w[kSpot + ball * kPlaces + spot] +
                       w[kFreeWays + ball * (kDirections + 1) + std::popcount(ways)];
        for (unsigned open = ways; open; open &= open - 1)
            value += w[kWayByRow + (ball * kRows + s.row) * kDirections + std::countr_zero(open)];
        if (s.kind == SpotKind::Scoring) {
            const int k = static_cast<int>(s.section);
            const SectionInfo& info = kSectionInfo[k];
            value += info.value;
            // The move itself fills one more spot: with 3 of 4 filled it completes the section.
            // Yellow's earlier entry matters only when blue completes it.
            if (game.filled[k] + 1 == info.size)
                value += CompletionBonus(s.section, game.blue && (game.yellowSections >> k & 1));
            // Swaps the section's old weights for those after the move: going from 2 to 3 filled
            // adds the weight for 3 with the ball entered, and subtracts what was summed for 2.
            value += sectionWeight(k, game.filled[k] + 1, true, !game.blue || (game.yellowSections >> k & 1)) -
                     section[k];
        }
        consider(spot, value);
    }
    return best;
}

int GreedyPlayout(CompactGame game, std::uint64_t seed, const Weights& w) {
    Random dice(seed);
    return PlayToEnd(game, dice, [&w](const CompactGame& g) { return GreedyChoice(g, w); });
}

} // namespace marvolt::hint
