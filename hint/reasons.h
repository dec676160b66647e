#pragma once
// Why a choice costs what it costs: one fact about the position, computed from the
// board and the rules, that sets the choice apart from the best. A reason is data (a
// kind and its spots, sections and points); the window words it in the player's
// language.
//
// Every fact is true whenever it is given. "Can reach" means that a path of free spots
// leads there along the links, the way a ball moves: every direction is permitted by
// some throw, so a spot the ball can reach is one the right dice take it to. It says
// nothing of how likely those dice are; the costs say that. The blue ball's reach while
// the yellow ball is still in play is what it would be if the yellow ball ended here:
// the yellow ball's later moves can only take more away from it.
#include <cstdint>

#include "hint/marks.h"
#include "hint/search.h"

namespace marvolt::hint {

// A choice gets a reason when it costs at least this much and more than its noise.
constexpr double kReasonCost = 150;

enum class ReasonKind : std::uint8_t {
    None,         // no reason is given: the choice costs too little, or is the best
    // The choice ends the ball now, earning `points` (its bonuses with it) and leaving
    // the score at `score` (the final score when `gameOver`). When `otherPoints` is set
    // (not 0), the best ends the ball too and earns that much; otherwise it plays on.
    EndsBall,
    // The choice takes bottom spot `spot`, worth `points`, while after the best the
    // ball can still reach `otherSpot`, worth `otherPoints` (or takes it: `otherSpot`
    // is then the best itself).
    LowerBottom,
    // From the chosen spot the ball can reach no bottom spot: it will end where it gets
    // stuck. After the best it can still reach `otherSpot`, worth `otherPoints`.
    NoBottom,
    // The choice leaves section `section` unfinished for good, so its completion bonus
    // of `points` (`doubled`: the blue ball's double bonus) is lost: no ball can reach
    // its spot `spot` any more, or (`spot` kNoSpot) no path takes in all its free
    // spots. After the best the ball that chose can still finish it (or the best
    // finishes it, or, when the best ends the yellow ball, the blue ball can).
    BonusLost,
    // The ball can still finish section `section` after the choice, but only on a path
    // that leaves it no bottom spot to reach; after the best it can do both. `points`:
    // the bonus (`doubled` as for BonusLost).
    BonusOrBottom,
    // The choice enters section `section`, which can no longer be finished (`spot` as
    // for BonusLost), and the best does not.
    DeadSection,
    // The ball itself can no longer reach what it can after the best: the sections of
    // `sections` (bit s for Section s, none of whose free spots it can reach), and when
    // `otherSpot` is set, a better bottom spot: its best left is `spot` worth `points`
    // (kNoSpot and 0: none), after the best `otherSpot` worth `otherPoints`.
    PathGivenUp,
    // The yellow ball's choice cuts the blue ball off from what it could reach after
    // the best, read as for PathGivenUp.
    BlueCutOff,
    // The yellow ball's choice leaves the blue ball's start circle `spot` without a
    // free spot below it (a blue start there would end at once), which the best keeps.
    StartGivenUp,
    // The best earns more at once: `otherPoints` (its spot, a section's bonus, and when it
    // ends the ball the ball's bonus) against this choice's `points`. `otherSpot`: the best.
    FewerPoints,
    // Both play on, and this choice takes the ball further down the board than the best:
    // `spot` (the choice) lies on a lower row than `otherSpot` (the best).
    FurtherDown,
    // Both play on, and this choice leaves the ball fewer free ways on: `points` of them
    // against the best's `otherPoints`, where that is two at most or two fewer.
    FewerWays,
    // None of these facts tells the choice from the best: the difference comes from the
    // chances further on.
    Chances,
};
constexpr int kReasonKinds = static_cast<int>(ReasonKind::Chances) + 1;

// The kind's name in code, for logs and tools (the window words a reason itself).
const char* NameOf(ReasonKind kind);

struct Reason {
    ReasonKind kind = ReasonKind::None;
    bool blue = false;  // the ball that chose
    SpotId spot = kNoSpot, otherSpot = kNoSpot;
    Section section = Section::None;
    std::uint8_t sections = 0;
    int points = 0, otherPoints = 0;
    int score = 0;
    bool gameOver = false;
    bool doubled = false;
    bool operator==(const Reason&) const = default;
};

// A cost this large and outside its noise wants a reason.
constexpr bool NeedsReason(double cost, bool withinNoise) { return !withinNoise && cost >= kReasonCost; }

// The fact that tells choice `made` from choice `best` at `position` (a choice phase,
// both of its Choices()); Chances when none does, None when the two are the same
// choice. Given for any two choices, costly or not (a player's second try asks why
// whatever was chosen).
Reason Explain(const CompactGame& position, SpotId made, SpotId best);

// The reason for choice `made` of a search of `position`: Explain() against the
// search's best when the choice NeedsReason(), None otherwise (and for a spot the
// search does not list).
Reason ReasonFor(const CompactGame& position, const Hint& search, SpotId made);

// How one choice of a search compares with the best: what a player's second try at a
// position is told. For a spot the search does not list, `listed` is false and the
// rest says nothing.
struct Verdict {
    bool listed = false;
    bool best = false;        // the search's best itself
    double cost = 0, noise = 0;
    bool withinNoise = true;
    Mark mark = Mark::Best;
    Reason reason;            // as ReasonFor: kind None unless the choice is costly
};
Verdict Judge(const CompactGame& position, const Hint& search, SpotId chosen);

} // namespace marvolt::hint
