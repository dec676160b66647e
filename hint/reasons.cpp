#include "hint/reasons.h"

#include <bit>
#include <algorithm>
#include <bitset>

namespace marvolt::hint {

namespace {

using Spots = std::bitset<kSpots>;
constexpr int kBottomRow = kRows - 1;

// The free spots reachable from `from` (spots a ball stands on, or may start on) along
// the links, each step into a free spot; `from` itself only where it is free too.
Spots Reachable(const std::array<Ball, kSpots>& colour, const Spots& from) {
    const Board& board = Board::Get();
    Spots seen;
    std::array<SpotId, kSpots> stack{};
    int top = 0;
    for (SpotId s = 0; s < kSpots; ++s)
        if (from[s]) stack[top++] = s;
    while (top) {
        const SpotId s = stack[--top];
        for (unsigned out = board.WaysOut(s); out; out &= out - 1) {
            const SpotId t = board.Toward(s, std::countr_zero(out));
            if (colour[t] == Ball::Free && !seen[t]) {
                seen[t] = true;
                stack[top++] = t;
            }
        }
    }
    return seen;
}

// The position after one choice, as the reasons read it.
struct After {
    CompactGame game;
    bool ended = false;  // the choice ended the ball that chose
    Spots own;           // where that ball can still go; nothing once it ended
    Spots blue;          // where the blue ball can go, when the yellow ball chose
    Spots anyBall;       // own | blue
};

After Play(const CompactGame& position, SpotId choice) {
    After a{position, false, {}, {}, {}};
    a.game.Choose(choice);
    a.ended = a.game.phase == Phase::Over || a.game.blue != position.blue;
    if (!a.ended) a.own = Reachable(a.game.colour, Spots().set(std::size_t(a.game.position)));
    if (!position.blue) {
        // The blue ball starts on any top circle the yellow ball left free.
        Spots circles;
        for (int c = 0; c < kColumns; ++c)
            if (a.game.colour[SpotAt(0, c)] == Ball::Free) circles.set(std::size_t(SpotAt(0, c)));
        a.blue = Reachable(a.game.colour, circles);
    }
    a.anyBall = a.own | a.blue;
    return a;
}

// The most valuable bottom spot among `reach` (kNoSpot when none).
SpotId BestBottom(const Spots& reach) {
    const Board& board = Board::Get();
    SpotId best = kNoSpot;
    for (int c = 0; c < kColumns; ++c) {
        const SpotId s = SpotAt(kBottomRow, c);
        if (reach[s] && (best == kNoSpot || board.spot(s).points > board.spot(best).points)) best = s;
    }
    return best;
}
int PointsOf(SpotId bottom) { return bottom == kNoSpot ? 0 : Board::Get().spot(bottom).points; }

// The free spots of a section.
Spots FreeSpotsOf(const CompactGame& game, Section section) {
    Spots free;
    for (const Spot& s : Board::Get().spots())
        if (s.section == section) {
            const SpotId id = SpotAt(s.row, s.column);
            if (game.colour[id] == Ball::Free) free.set(std::size_t(id));
        }
    return free;
}

// A free spot of the section that no ball can reach any more: the section can never be
// finished. kNoSpot when every free spot can still be reached (or none is left).
SpotId OutOfReach(const After& a, Section section) {
    const Spots lost = FreeSpotsOf(a.game, section) & ~a.anyBall;
    for (SpotId s = 0; s < kSpots; ++s)
        if (lost[s]) return s;
    return kNoSpot;
}

enum class Finish : std::uint8_t { Yes, No, Unknown };

// Whether a ball on `at` can still take in every spot of `targets` on one path, the
// way it moves: a depth-first search over its paths, heading for the nearest target
// first and giving up on a path once a target is out of its reach. Unknown once
// `budget` steps are spent, so a reason never rests on a search cut short.
// With `thenBottom`, the path must also leave a bottom spot within the ball's reach.
Finish CanTakeIn(std::array<Ball, kSpots>& colour, SpotId at, Spots targets, int& budget, bool thenBottom = false) {
    const Board& board = Board::Get();
    const Spots reach = Reachable(colour, Spots().set(std::size_t(at)));
    const bool bottomAhead = board.spot(at).kind == SpotKind::Bottom || BestBottom(reach) != kNoSpot;
    if (thenBottom && !bottomAhead) return Finish::No;  // reach only shrinks along a path
    if (targets.none()) return Finish::Yes;
    if (--budget < 0) return Finish::Unknown;
    if ((targets & ~reach).any()) return Finish::No;
    // The free neighbours, nearest a target first (by steps through free spots).
    std::array<int, kSpots> distance;
    distance.fill(kSpots);
    std::array<SpotId, kSpots> queue{};
    int head = 0, tail = 0;
    for (SpotId s = 0; s < kSpots; ++s)
        if (targets[s]) distance[s] = 0, queue[tail++] = s;
    while (head < tail) {
        // Backwards along the links: a spot one step before a spot the search knows.
        const SpotId s = queue[head++];
        for (int d = 0; d < kDirections; ++d) {
            const SpotId p = Board::Beside(s, static_cast<Direction>(d));
            if (p == kNoSpot || colour[p] != Ball::Free || distance[p] != kSpots) continue;
            if (!(board.WaysOut(p) >> (kDirections - 1 - d) & 1u)) continue;  // the opposite way leads back
            distance[p] = distance[s] + 1;
            queue[tail++] = p;
        }
    }
    std::array<SpotId, kDirections> next{};
    int count = 0;
    for (unsigned out = board.WaysOut(at); out; out &= out - 1) {
        const SpotId t = board.Toward(at, std::countr_zero(out));
        if (colour[t] == Ball::Free && distance[t] < kSpots) next[count++] = t;
    }
    std::sort(next.begin(), next.begin() + count, [&](SpotId x, SpotId y) { return distance[x] < distance[y]; });
    bool unknown = false;
    for (int i = 0; i < count; ++i) {
        colour[next[i]] = Ball::Blue;  // whichever ball: visited
        Spots rest = targets;
        rest.reset(std::size_t(next[i]));
        const Finish f = CanTakeIn(colour, next[i], rest, budget, thenBottom);
        colour[next[i]] = Ball::Free;
        if (f == Finish::Yes) return f;
        unknown |= f == Finish::Unknown;
    }
    return unknown ? Finish::Unknown : Finish::No;
}

// The longest path search a section's fact may take: the worst position then takes a
// few milliseconds, and a search cut short claims nothing.
constexpr int kPathSearchBudget = 1500;
// The same for the sections a ball can finish only where it then gets stuck: all of
// them together.
constexpr int kPocketBudget = 600;

// The section can no longer be finished after a choice, for certain: a free spot of it
// is out of every ball's reach, or the blue ball chose and no path of its takes in all
// its free spots.
bool CannotFinish(const After& a, Section section, bool blueChose) {
    if (a.game.filled[std::size_t(section)] == InfoOf(section).size) return false;
    if (OutOfReach(a, section) != kNoSpot) return true;
    if (!blueChose) return false;  // the blue ball may still, after the yellow: not searched
    if (a.ended) return true;      // the game is over
    std::array<Ball, kSpots> colour = a.game.colour;
    int budget = kPathSearchBudget;
    return CanTakeIn(colour, a.game.position, FreeSpotsOf(a.game, section), budget) == Finish::No;
}

// The section can still be finished after a choice, for certain: it is, or the ball
// that chose has a path that takes in all its free spots, or, once the yellow ball
// has ended, the blue ball has from a start circle.
bool CanStillFinish(const After& a, Section section, bool blueChose) {
    if (a.game.filled[std::size_t(section)] == InfoOf(section).size) return true;
    if (OutOfReach(a, section) != kNoSpot) return false;
    const Spots targets = FreeSpotsOf(a.game, section);
    std::array<Ball, kSpots> colour = a.game.colour;
    int budget = kPathSearchBudget;
    if (!a.ended) return CanTakeIn(colour, a.game.position, targets, budget) == Finish::Yes;
    if (blueChose) return false;
    for (int c = 0; c < kColumns; ++c) {
        const SpotId circle = SpotAt(0, c);
        if (colour[circle] == Ball::Free && CanTakeIn(colour, circle, targets, budget) == Finish::Yes) return true;
    }
    return false;
}

// The sections with free spots that `before` reaches and `after` does not reach at all.
std::uint8_t SectionsCutOff(const CompactGame& game, const Spots& before, const Spots& after) {
    std::uint8_t cut = 0;
    for (int i = 0; i < kSections; ++i) {
        const Spots free = FreeSpotsOf(game, static_cast<Section>(i));
        if ((free & before).any() && (free & after).none()) cut |= static_cast<std::uint8_t>(1u << i);
    }
    return cut;
}

// What the choice's reach gives up against the best's: sections, a better bottom spot.
bool CutOff(ReasonKind kind, const CompactGame& game, const Spots& made, const Spots& best, Reason& r) {
    // The sections are judged on the free spots after the made choice, so the made
    // choice's own spot never counts as given up.
    r.sections = SectionsCutOff(game, best, made);
    const SpotId mine = BestBottom(made), theirs = BestBottom(best);
    if (PointsOf(theirs) > PointsOf(mine)) {
        r.spot = mine;
        r.points = PointsOf(mine);
        r.otherSpot = theirs;
        r.otherPoints = PointsOf(theirs);
    }
    if (!r.sections && r.otherSpot == kNoSpot) return false;
    r.kind = kind;
    return true;
}

} // namespace

const char* NameOf(ReasonKind kind) {
    constexpr const char* kNames[] = {"None",        "EndsBall",    "LowerBottom",  "NoBottom", "BonusLost",
                                      "BonusOrBottom", "DeadSection", "PathGivenUp", "BlueCutOff", "StartGivenUp", "FewerPoints",
                                      "FurtherDown", "FewerWays",   "Chances"};
    return kNames[static_cast<int>(kind)];
}

Reason Explain(const CompactGame& position, SpotId made, SpotId best) {
    Reason r;
    r.blue = position.blue;
    if (made == best) return r;
    const Board& board = Board::Get();
    const After a = Play(position, made), b = Play(position, best);
    const Spot& madeSpot = board.spot(made);

    if (a.ended) {
        if (madeSpot.kind == SpotKind::Bottom) {
            // The best bottom spot the best keeps: itself, or one its ball can still reach.
            const SpotId kept = board.spot(best).kind == SpotKind::Bottom ? best : BestBottom(b.own);
            if (PointsOf(kept) > madeSpot.points) {
                r.kind = ReasonKind::LowerBottom;
                r.spot = made;
                r.points = madeSpot.points;
                r.otherSpot = kept;
                r.otherPoints = PointsOf(kept);
                return r;
            }
        }
        const int points = a.game.score - position.score, otherPoints = b.game.score - position.score;
        if (!b.ended || otherPoints > points) {
            r.kind = ReasonKind::EndsBall;
            r.points = points;
            r.score = a.game.score;
            r.gameOver = a.game.phase == Phase::Over;
            r.otherPoints = b.ended ? otherPoints : 0;
            return r;
        }
    }

    // The ball that chose: where it can still end.
    const SpotId bottomAfterBest = board.spot(best).kind == SpotKind::Bottom ? best : BestBottom(b.own);
    if (!a.ended && BestBottom(a.own) == kNoSpot && bottomAfterBest != kNoSpot) {
        r.kind = ReasonKind::NoBottom;
        r.otherSpot = bottomAfterBest;
        r.otherPoints = PointsOf(bottomAfterBest);
        return r;
    }

    // A section that can no longer be finished after the choice but can after the best:
    // the one whose bonus is largest.
    for (int i = 0; i < kSections; ++i) {
        const Section s = static_cast<Section>(i);
        if (!CannotFinish(a, s, position.blue) || !CanStillFinish(b, s, position.blue)) continue;
        const bool doubled = position.blue && (a.game.yellowSections >> i & 1u);
        const int bonus = CompletionBonus(s, doubled);
        if (r.kind == ReasonKind::BonusLost && bonus <= r.points) continue;
        r.kind = ReasonKind::BonusLost;
        r.section = s;
        r.spot = OutOfReach(a, s);
        r.points = bonus;
        r.doubled = doubled;
    }
    if (r.kind != ReasonKind::None) return r;

    // A section the ball can still finish, but only on a path that leaves it no bottom
    // spot, where after the best it can do both: the one whose bonus is largest. All
    // the sections' searches share one budget; the likeliest to fail comes first.
    if (!a.ended && !b.ended) {
        int budget = kPocketBudget;
        const auto search = [&](const After& x, Section s, bool thenBottom) {
            std::array<Ball, kSpots> colour = x.game.colour;
            return CanTakeIn(colour, x.game.position, FreeSpotsOf(x.game, s), budget, thenBottom);
        };
        for (int i = 0; i < kSections; ++i) {
            const Section s = static_cast<Section>(i);
            if (a.game.filled[std::size_t(i)] == InfoOf(s).size) continue;
            const bool doubled = position.blue && (a.game.yellowSections >> i & 1u);
            const int bonus = CompletionBonus(s, doubled);
            if (r.kind == ReasonKind::BonusOrBottom && bonus <= r.points) continue;
            if ((FreeSpotsOf(a.game, s) & ~a.own).any() || (FreeSpotsOf(b.game, s) & ~b.own).any()) continue;
            if (search(a, s, true) != Finish::No || search(a, s, false) != Finish::Yes ||
                search(b, s, true) != Finish::Yes)
                continue;
            r.kind = ReasonKind::BonusOrBottom;
            r.section = s;
            r.points = bonus;
            r.doubled = doubled;
        }
        if (r.kind != ReasonKind::None) return r;
    }

    if (madeSpot.kind == SpotKind::Scoring && madeSpot.section != board.spot(best).section &&
        a.game.filled[std::size_t(madeSpot.section)] != InfoOf(madeSpot.section).size &&
        CannotFinish(a, madeSpot.section, position.blue)) {
        r.kind = ReasonKind::DeadSection;
        r.section = madeSpot.section;
        r.spot = OutOfReach(a, madeSpot.section);
        return r;
    }

    if (!a.ended) {
        // The best's own reach counts with its spot, where the best stands: the made
        // choice is compared with all the best can still take.
        Spots bestOwn = b.own;
        if (!b.ended) bestOwn.set(std::size_t(best));
        else if (board.spot(best).kind == SpotKind::Bottom) bestOwn.set(std::size_t(best));
        if (CutOff(ReasonKind::PathGivenUp, a.game, a.own, bestOwn, r)) return r;
    }
    if (!position.blue) {
        if (CutOff(ReasonKind::BlueCutOff, a.game, a.blue, b.blue, r)) return r;
        // A free start circle with no free spot below it takes the blue ball nowhere.
        for (int c = 0; c < kColumns; ++c) {
            const SpotId circle = SpotAt(0, c);
            const auto waysOn = [&](const After& x) {
                return x.game.colour[circle] == Ball::Free && CompactGame::WaysFrom(circle, x.game.colour) != 0;
            };
            if (waysOn(b) && !waysOn(a) && a.game.colour[circle] == Ball::Free) {
                r.kind = ReasonKind::StartGivenUp;
                r.spot = circle;
                return r;
            }
        }
    }

    // What the two choices do at once.
    const int pointsNow = a.game.score - position.score, bestNow = b.game.score - position.score;
    if (bestNow > pointsNow) {
        r.kind = ReasonKind::FewerPoints;
        r.otherSpot = best;
        r.points = pointsNow;
        r.otherPoints = bestNow;
        return r;
    }
    if (!a.ended && !b.ended) {
        const Spot& bestSpot = board.spot(best);
        if (madeSpot.row > bestSpot.row) {
            r.kind = ReasonKind::FurtherDown;
            r.spot = made;
            r.otherSpot = best;
            return r;
        }
        const int ways = std::popcount(a.game.ways), bestWays = std::popcount(b.game.ways);
        // One way fewer of many is no fact worth telling.
        if (ways < bestWays && (ways <= 2 || bestWays - ways >= 2)) {
            r.kind = ReasonKind::FewerWays;
            r.points = ways;
            r.otherPoints = bestWays;
            return r;
        }
    }
    r.kind = ReasonKind::Chances;
    return r;
}

Reason ReasonFor(const CompactGame& position, const Hint& search, SpotId made) {
    for (const ChoiceValue& c : search.choices)
        if (c.spot == made) {
            if (!NeedsReason(c.cost, c.withinNoise)) break;
            return Explain(position, made, search.best);
        }
    Reason none;
    none.blue = position.blue;
    return none;
}

Verdict Judge(const CompactGame& position, const Hint& search, SpotId chosen) {
    Verdict v;
    v.reason.blue = position.blue;
    for (const ChoiceValue& c : search.choices)
        if (c.spot == chosen) {
            v.listed = true;
            v.best = chosen == search.best;
            v.cost = c.cost;
            v.noise = c.noise;
            v.withinNoise = c.withinNoise;
            v.mark = MarkOf(c.cost, c.withinNoise);
            v.reason = ReasonFor(position, search, chosen);
        }
    return v;
}

} // namespace marvolt::hint
