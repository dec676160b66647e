// Every reason is true on the rules themselves: over random games, for every two
// choices of every position, what the reason says a click does is what the rules'
// Game does with it, a spot it says a ball can reach is reached by playing a path to
// it on the rules, and a spot it says is out of reach has no path of free spots to it
// along the board's links.
#include <gtest/gtest.h>

#include <bitset>
#include <optional>
#include <random>
#include <vector>

#include "game/record.h"
#include "game/seams.h"
#include "hint/reasons.h"
#include "reason_print.h"

namespace marvolt::hint {
namespace {

using Spots = std::bitset<kSpots>;
constexpr int kBottomRow = kRows - 1;

// The free spots a ball on `from` can step to, one link at a time: the link table and
// the state's colours, the way the rules test a click.
std::vector<SpotId> Steps(const GameState& s, SpotId from) {
    std::vector<SpotId> next;
    for (int d = 0; d < kDirections; ++d) {
        const SpotId to = Board::Beside(from, static_cast<Direction>(d));
        if (to != kNoSpot && Board::Get().FindLink(from, to) && s.IsFree(to)) next.push_back(to);
    }
    return next;
}

// Where a ball standing on one of `from` can go, and the step before each spot.
struct Reach {
    Spots spots;
    std::array<SpotId, kSpots> before{};
};
Reach ReachOf(const GameState& s, const std::vector<SpotId>& from) {
    Reach r;
    std::vector<SpotId> queue = from;
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (const SpotId t : Steps(s, queue[i]))
            if (!r.spots[t]) {
                r.spots[t] = true;
                r.before[t] = queue[i];
                queue.push_back(t);
            }
    return r;
}
// The ball in play, while it stands on a spot.
Reach OwnReach(const GameState& s) {
    return s.positionSpot == kNoSpot || s.IsFree(s.positionSpot) ? Reach{} : ReachOf(s, {s.positionSpot});
}
// The blue ball from the free top circles, as if the yellow ball ended now.
Reach BlueReach(const GameState& s) {
    std::vector<SpotId> circles;
    for (int c = 0; c < kColumns; ++c)
        if (s.IsFree(SpotAt(0, c))) circles.push_back(SpotAt(0, c));
    return ReachOf(s, circles);
}

// Plays the ball's way to `target` on the rules, a throw that permits each step at a
// time: whether it got there.
bool Walk(const GameState& from, SpotId target) {
    const Reach r = OwnReach(from);
    if (!r.spots[target]) return false;
    std::vector<SpotId> path;
    for (SpotId s = target; s != from.positionSpot; s = r.before[s]) path.insert(path.begin(), s);
    SystemSeams seams;
    Game game(seams, from);
    for (const SpotId to : path) {
        const Move* move = Board::Get().FindLink(game.state().positionSpot, to);
        if (!move) return false;
        bool rolled = false;
        for (int a = 1; a <= 6 && !rolled; ++a)
            for (int b = 1; b <= 6 && !rolled; ++b)
                if (PermittedWays(a, b) & WayOf(move->direction)) {
                    game.RollDiceWithFaces(a, b);
                    rolled = true;
                }
        const Outcome o = game.ClickTarget(to);
        if (o.kind != Outcome::Kind::Moved || o.to != to) return false;
    }
    return true;
}

SpotId BestBottomOf(const Spots& spots) {
    SpotId best = kNoSpot;
    for (int c = 0; c < kColumns; ++c) {
        const SpotId s = SpotAt(kBottomRow, c);
        if (spots[s] && (best == kNoSpot || Board::Get().spot(s).points > Board::Get().spot(best).points)) best = s;
    }
    return best;
}

std::vector<SpotId> SpotsOf(Section section) {
    std::vector<SpotId> spots;
    for (const Spot& s : Board::Get().spots())
        if (s.section == section) spots.push_back(SpotAt(s.row, s.column));
    return spots;
}

Spots FreeOf(const GameState& s, Section section) {
    Spots free;
    for (const SpotId t : SpotsOf(section))
        if (s.IsFree(t)) free[t] = true;
    return free;
}

// Whether the ball on `at` has a path over free spots that steps on every spot of
// `targets` and, with `thenBottom`, ends where a bottom spot is still within its
// reach: every path tried, cut only where a target (or every bottom spot) is out of
// reach. Each spot stepped on is coloured the ball's on the way, as the rules do.
bool PathTakesIn(GameState& s, SpotId at, Spots targets, bool thenBottom) {
    const Spots reach = ReachOf(s, {at}).spots;
    const bool bottomAhead = Board::Get().spot(at).kind == SpotKind::Bottom || BestBottomOf(reach) != kNoSpot;
    if (thenBottom && !bottomAhead) return false;
    if (targets.none()) return true;
    if ((targets & ~reach).any()) return false;
    for (const SpotId next : Steps(s, at)) {
        const Palette was = s.spotColour[next];
        s.spotColour[next] = s.BallColour();
        Spots rest = targets;
        rest[next] = false;
        const bool found = PathTakesIn(s, next, rest, thenBottom);
        s.spotColour[next] = was;
        if (found) return true;
    }
    return false;
}
bool PathTakesIn(const GameState& s, Section section, bool thenBottom) {
    GameState copy = s;
    return PathTakesIn(copy, s.positionSpot, FreeOf(s, section), thenBottom);
}

// A click played on a copy of the rules.
struct Clicked {
    GameState state;
    Outcome outcome;
    bool ended() const { return outcome.ballEnd != BallEnd::None; }
};
Clicked Click(const GameState& before, SpotId spot) {
    SystemSeams seams;
    Game game(seams, before);
    const Outcome o = game.ClickTarget(spot);
    return {game.state(), o};
}

// Checks what `r` says of `made` against `best` at `before`; counts its kind.
void CheckTrue(const GameState& before, SpotId made, SpotId best, const Reason& r) {
    const Board& board = Board::Get();
    const Clicked a = Click(before, made), b = Click(before, best);
    ASSERT_TRUE(a.outcome.Acted() && b.outcome.Acted());
    const bool blue = before.strBall == "Blue";
    EXPECT_EQ(r.blue, blue);
    // A spot the best keeps within reach: the best itself, or a walk from it.
    const auto kept = [&](SpotId spot) { return spot == best || (!b.ended() && Walk(b.state, spot)); };
    switch (r.kind) {
    case ReasonKind::None:
        ADD_FAILURE() << "two different choices always have a reason";
        break;
    case ReasonKind::EndsBall:
        EXPECT_TRUE(a.ended());
        EXPECT_EQ(r.points, a.outcome.points);
        EXPECT_EQ(r.score, a.state.intScore);
        EXPECT_EQ(r.gameOver, a.outcome.gameOver);
        if (r.otherPoints) {
            EXPECT_TRUE(b.ended());
            EXPECT_EQ(r.otherPoints, b.outcome.points);
            EXPECT_GT(r.otherPoints, r.points);
        } else {
            EXPECT_FALSE(b.ended());
        }
        break;
    case ReasonKind::LowerBottom:
        EXPECT_EQ(r.spot, made);
        EXPECT_EQ(a.outcome.ballEnd, BallEnd::Bottom);
        EXPECT_EQ(r.points, board.spot(made).points);
        EXPECT_EQ(board.spot(r.otherSpot).kind, SpotKind::Bottom);
        EXPECT_EQ(r.otherPoints, board.spot(r.otherSpot).points);
        EXPECT_GT(r.otherPoints, r.points);
        EXPECT_TRUE(kept(r.otherSpot));
        break;
    case ReasonKind::NoBottom:
        EXPECT_FALSE(a.ended());
        EXPECT_EQ(BestBottomOf(OwnReach(a.state).spots), kNoSpot);
        EXPECT_EQ(r.otherPoints, board.spot(r.otherSpot).points);
        EXPECT_TRUE(kept(r.otherSpot));
        break;
    case ReasonKind::BonusLost:
    case ReasonKind::DeadSection: {
        const int i = static_cast<int>(r.section);
        ASSERT_GE(i, 0);
        EXPECT_LT(a.state.Filled(r.section), InfoOf(r.section).size);
        if (r.spot != kNoSpot) {
            EXPECT_EQ(board.spot(r.spot).section, r.section);
            EXPECT_TRUE(a.state.IsFree(r.spot));
            EXPECT_FALSE(OwnReach(a.state).spots[r.spot]);
            if (!blue) {
                EXPECT_FALSE(BlueReach(a.state).spots[r.spot]);
            }
        }
        if (r.kind == ReasonKind::DeadSection) {
            EXPECT_EQ(board.spot(made).section, r.section);
            EXPECT_NE(board.spot(best).section, r.section);
            break;
        }
        EXPECT_EQ(r.doubled, blue && a.state.Entered(r.section, false));
        EXPECT_EQ(r.points, CompletionBonus(r.section, r.doubled));
        // After the best every free spot of it is within some ball's reach, at least.
        const Reach own = OwnReach(b.state), other = blue ? Reach{} : BlueReach(b.state);
        for (const SpotId s : SpotsOf(r.section)) {
            if (!b.state.IsFree(s)) continue;
            EXPECT_TRUE(own.spots[s] || other.spots[s]) << board.spot(s).name;
        }
        break;
    }
    case ReasonKind::BonusOrBottom: {
        ASSERT_FALSE(a.ended());
        ASSERT_NE(r.section, Section::None);
        EXPECT_TRUE(FreeOf(a.state, r.section).any());
        EXPECT_EQ(r.doubled, blue && a.state.Entered(r.section, false));
        EXPECT_EQ(r.points, CompletionBonus(r.section, r.doubled));
        // It can be finished after the choice, but never with a bottom spot left.
        EXPECT_TRUE(PathTakesIn(a.state, r.section, false));
        EXPECT_FALSE(PathTakesIn(a.state, r.section, true));
        // After the best the ball plays on and can do both (or has finished it).
        ASSERT_FALSE(b.ended());
        EXPECT_TRUE(PathTakesIn(b.state, r.section, true));
        break;
    }
    case ReasonKind::PathGivenUp:
    case ReasonKind::BlueCutOff: {
        const bool own = r.kind == ReasonKind::PathGivenUp;
        if (own) {
            EXPECT_FALSE(a.ended());
        } else {
            EXPECT_FALSE(blue);
        }
        const Spots left = own ? OwnReach(a.state).spots : BlueReach(a.state).spots;
        const Spots after = own ? OwnReach(b.state).spots : BlueReach(b.state).spots;
        EXPECT_TRUE(r.sections || r.otherSpot != kNoSpot);
        for (int i = 0; i < kSections; ++i) {
            if (!(r.sections >> i & 1u)) continue;
            bool reached = false;
            for (const SpotId s : SpotsOf(static_cast<Section>(i))) {
                if (!a.state.IsFree(s)) continue;
                EXPECT_FALSE(left[s]) << board.spot(s).name;
                reached |= own ? kept(s) : after[s];
            }
            EXPECT_TRUE(reached) << InfoOf(static_cast<Section>(i)).name;
        }
        if (r.otherSpot != kNoSpot) {
            EXPECT_EQ(r.spot, BestBottomOf(left));
            EXPECT_EQ(r.points, r.spot == kNoSpot ? 0 : board.spot(r.spot).points);
            EXPECT_EQ(r.otherPoints, board.spot(r.otherSpot).points);
            EXPECT_GT(r.otherPoints, r.points);
            EXPECT_TRUE(own ? kept(r.otherSpot) : after[r.otherSpot]);
        }
        break;
    }
    case ReasonKind::StartGivenUp:
        EXPECT_FALSE(blue);
        EXPECT_EQ(board.spot(r.spot).kind, SpotKind::Top);
        EXPECT_TRUE(a.state.IsFree(r.spot));
        EXPECT_TRUE(Steps(a.state, r.spot).empty());
        EXPECT_TRUE(b.state.IsFree(r.spot) && !Steps(b.state, r.spot).empty());
        break;
    case ReasonKind::FewerPoints:
        EXPECT_EQ(r.otherSpot, best);
        EXPECT_EQ(r.points, a.outcome.points);
        EXPECT_EQ(r.otherPoints, b.outcome.points);
        EXPECT_GT(r.otherPoints, r.points);
        break;
    case ReasonKind::FurtherDown:
        EXPECT_FALSE(a.ended() || b.ended());
        EXPECT_GT(board.spot(made).row, board.spot(best).row);
        break;
    case ReasonKind::FewerWays:
        EXPECT_FALSE(a.ended() || b.ended());
        EXPECT_EQ(r.points, int(Steps(a.state, made).size()));
        EXPECT_EQ(r.otherPoints, int(Steps(b.state, best).size()));
        EXPECT_LT(r.points, r.otherPoints);
        break;
    case ReasonKind::Chances:
        break;
    }
}

TEST(ReasonsAreTrue, ForEveryTwoChoicesOfRandomGames) {
    std::array<int, kReasonKinds> seen{};
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        SystemSeams seams;
        Game game(seams);
        while (!game.IsOver()) {
            if (game.state().cmdRollEnabled) {
                game.RollDiceWithFaces(int(random() % 6) + 1, int(random() % 6) + 1);
                continue;
            }
            const SpotList choices = game.Choices();
            const CompactGame position = CompactGame::From(game.state());
            for (const SpotId made : choices)
                for (const SpotId best : choices) {
                    if (made == best) continue;
                    const Reason r = Explain(position, made, best);
                    ++seen[static_cast<std::size_t>(r.kind)];
                    SCOPED_TRACE(testing::PrintToString(r) + " for " + std::string(Board::Get().spot(made).name) +
                                 " against " + std::string(Board::Get().spot(best).name) + ", seed " +
                                 std::to_string(seed));
                    CheckTrue(game.state(), made, best, r);
                }
            game.ClickTarget(choices[int(random() % unsigned(choices.size()))]);
        }
    }
    // The games reach every kind of fact, so each check above was put to the test.
    for (int k = 1; k < kReasonKinds; ++k)
        EXPECT_GT(seen[std::size_t(k)], 0) << NameOf(static_cast<ReasonKind>(k));
}

} // namespace
} // namespace marvolt::hint
