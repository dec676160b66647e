#pragma once
// Marks for the review's decisions, and the skill figure of a game's choices.
//
// A mark comes from a decision's cost (the best choice's expected final score minus the
// chosen one's): as good as the best when the coach cannot tell the two apart, else an
// inaccuracy, a mistake or a blunder by the limits below. The limits, and the reference
// players' figures the skill bands are named by, were measured by bench/coach_marks on
// seeded games; docs/ describes the runs.
#include <array>
#include <cstdint>

namespace marvolt::hint {

enum class Mark : std::uint8_t { Best, Inaccuracy, Mistake, Blunder };
constexpr int kMarks = 4;

// The smallest cost of each mark past Best, in points of expected final score. A cost
// below kInaccuracyCost is marked Best even outside its noise: a difference that small
// is within what the values themselves are known to.
constexpr double kInaccuracyCost = 50;
constexpr double kMistakeCost = 300;   // also the warning's limit before a costly move
constexpr double kBlunderCost = 1000;

constexpr Mark MarkOf(double cost, bool withinNoise) {
    if (withinNoise || cost < kInaccuracyCost) return Mark::Best;
    if (cost < kMistakeCost) return Mark::Inaccuracy;
    if (cost < kBlunderCost) return Mark::Mistake;
    return Mark::Blunder;
}

// How many decisions of a review carry each mark, by Mark.
using MarkCounts = std::array<int, kMarks>;

// The skill figure of a game's choices is what they cost in all (GameReview::cost), in
// points of expected final score: the final score is the start's expected score, plus
// the luck, less this, so the figure orders players as their scores do. (A cost a
// decision would not: the greedy player's games are short, each choice dear.)

// The players the skill bands are named by, from the strongest: a band holds the
// figures nearer its player's than any other's.
enum class SkillBand : std::uint8_t { Coach, TableGreedy, Greedy, Random };
constexpr int kSkillBands = 4;

struct SkillReference {
    SkillBand band;
    double skill;     // the player's mean cost of a game's choices over the measured games
    double interval;  // its 95 % confidence half-width
};
extern const std::array<SkillReference, kSkillBands> kSkillReferences;

// The band of a skill figure: its nearest reference player's.
SkillBand BandOf(double skill);
// The upper limit of a band's figures (the midpoint to the next weaker player's); the
// weakest band has none (a very large number).
double UpperLimitOf(SkillBand band);

} // namespace marvolt::hint
