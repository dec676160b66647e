// The reasons for costly choices: each fact on a position where it holds and on one
// where it does not, the positions played on the rules along paths of named spots.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "game/record.h"
#include "game/seams.h"
#include "hint/coach.h"
#include "hint/reasons.h"
#include "reason_print.h"

namespace marvolt::hint {
namespace {

SpotId Named(std::string_view name) {
    const SpotId s = Board::Get().FindSpot(name);
    EXPECT_NE(s, kNoSpot) << name;
    return s;
}

// A throw that permits the move from one spot into the other.
std::pair<int, int> ThrowFor(SpotId from, SpotId to) {
    const Move* move = Board::Get().FindLink(from, to);
    EXPECT_NE(move, nullptr) << Board::Get().spot(from).name << " to " << Board::Get().spot(to).name;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (move && PermittedWays(a, b) & WayOf(move->direction)) return {a, b};
    return {1, 1};
}

// A game played on the rules: each ball started on the first spot of its path (a top
// circle, by a throw that shows its number) and moved along the rest, one roll a step.
class Played {
public:
    // Plays a ball's path; the ball must be the one in play, and the rules must take
    // every step.
    Played& Ball(const std::vector<std::string_view>& path) {
        SpotId at = kNoSpot;
        for (const std::string_view name : path) {
            const SpotId to = Named(name);
            if (at == kNoSpot) {
                const int n = Board::Get().spot(to).number;
                Roll(n, n == 6 ? 5 : 6);
            } else {
                const auto [a, b] = ThrowFor(at, to);
                Roll(a, b);
            }
            Click(to);
            at = to;
        }
        return *this;
    }
    Played& Roll(int die1, int die2) {
        const Outcome o = record_.RollDiceWithFaces(game_, die1, die2);
        EXPECT_EQ(o.kind, Outcome::Kind::Rolled);
        EXPECT_FALSE(o.noMoves) << die1 << " and " << die2;
        return *this;
    }
    Played& Click(SpotId spot) {
        const Outcome o = record_.ClickTarget(game_, spot);
        EXPECT_TRUE(o.kind == Outcome::Kind::Started || o.kind == Outcome::Kind::Moved) << Board::Get().spot(spot).name;
        return *this;
    }
    // The position now, a choice between `made` and `best` after the throw given.
    CompactGame ChoiceAfter(int die1, int die2, std::string_view made, std::string_view best) {
        Roll(die1, die2);
        const CompactGame position = CompactGame::From(game_.state());
        const ChoiceList choices = position.Choices();
        for (const std::string_view name : {made, best})
            EXPECT_NE(std::find(choices.begin(), choices.end(), Named(name)), choices.end()) << name << " not offered";
        return position;
    }
    const Game& game() const { return game_; }
    const GameRecord& record() const { return record_; }

private:
    SystemSeams seams_;
    Game game_{seams_};
    GameRecord record_;
};

// The yellow ball down the left edge to the bottom's best spot.
const std::vector<std::string_view> kYellowDownTheLeft = {
    "Top1", "100TL1", "100TL4", "Dot5", "300TL1", "Dot14", "Dot19", "Dot23",
    "Dot27", "500ML1", "500ML2", "Dot39", "Dot44", "Dot47", "Bottom0"};

struct Case {
    const char* what;
    CompactGame position;
    const char* made;
    const char* best;
    Reason expected;
};

Reason Expect(ReasonKind kind, bool blue) {
    Reason r;
    r.kind = kind;
    r.blue = blue;
    return r;
}

void Check(const Case& c) {
    EXPECT_EQ(Explain(c.position, Named(c.made), Named(c.best)), c.expected)
        << c.what << ": " << c.made << " against " << c.best;
}


Reason With(Reason r, SpotId spot, int points, SpotId otherSpot, int otherPoints) {
    r.spot = spot;
    r.points = points;
    r.otherSpot = otherSpot;
    r.otherPoints = otherPoints;
    return r;
}

TEST(Reasons, AChoiceThatEndsTheBallOrTakesALowerBottomSpot) {
    // The yellow ball walls the blue ball's Top1 in: 100TL1 and 100TL2 below it are
    // yellow. Its points: three of 100TL, 200BL4, Bottom3 and two sections' bonus.
    Played walled;
    walled.Ball({"Top2", "100TL1", "100TL2", "100TL3", "Dot3", "Dot8", "Dot11", "Dot16", "Dot21", "Dot25",
                 "Dot30", "Dot33", "Dot37", "Dot41", "200BL4", "Dot49", "Bottom3"});
    ASSERT_EQ(walled.game().state().intScore, 300 + 200 + 300 + 200);
    const CompactGame blueStart = walled.ChoiceAfter(1, 3, "Top1", "Top3");
    Reason endsGame = Expect(ReasonKind::EndsBall, true);
    endsGame.score = 1000;
    endsGame.gameOver = true;

    // The yellow ball on Dot47, beside Bottom0 and Bottom1.
    const std::vector<std::string_view> toDot47(kYellowDownTheLeft.begin(), kYellowDownTheLeft.end() - 1);
    Played corner;
    corner.Ball(toDot47);
    const CompactGame bottoms = corner.ChoiceAfter(4, 5, "Bottom1", "Bottom0");
    Played corner2;
    corner2.Ball(toDot47);
    const CompactGame bottomOrOn = corner2.ChoiceAfter(5, 2, "Bottom1", "Dot48");
    const SpotId bottom0 = Named("Bottom0"), bottom1 = Named("Bottom1");

    for (const Case& c : {
             Case{"a blue start with no way on ends the game", blueStart, "Top1", "Top3", endsGame},
             Case{"a start that plays on, against one that ends", blueStart, "Top3", "Top1",
                  Expect(ReasonKind::Chances, true)},
             Case{"700 where the best takes 1000", bottoms, "Bottom1", "Bottom0",
                  With(Expect(ReasonKind::LowerBottom, false), bottom1, 700, bottom0, 1000)},
             Case{"700 where the best goes on within reach of 1000", bottomOrOn, "Bottom1", "Dot48",
                  With(Expect(ReasonKind::LowerBottom, false), bottom1, 700, bottom0, 1000)},
             // The higher spot is no lower bottom; it takes Bottom0 from the blue ball.
             Case{"1000 where the best takes 700", bottoms, "Bottom0", "Bottom1",
                  With(Expect(ReasonKind::BlueCutOff, false), bottom1, 700, bottom0, 1000)},
         })
        Check(c);
}

TEST(Reasons, AChoiceThatGivesUpTheBottomOrASectionsBonus) {
    // The yellow ball closes the top right corner (Dot1, Dot2, 400TR1, Dot4) off from
    // the rest of the board: only the blue ball's start on Top5 or Top6 reaches it.
    Played pocket;
    pocket.Ball({"Top4", "Dot0", "Dot3", "Dot8", "400TR2", "400TR3", "Dot13", "Dot18", "Dot22", "Dot26",
                 "100MC4", "100MC5", "100MC6", "Dot43", "Dot46", "Dot51", "Bottom5"});
    const CompactGame start = pocket.ChoiceAfter(2, 5, "Top5", "Top2");
    Reason noBottom = Expect(ReasonKind::NoBottom, true);
    noBottom.otherSpot = Named("Bottom0");
    noBottom.otherPoints = 1000;
    // 400TR1 is the section's last free spot, and the yellow ball was in it: double.
    Reason bonus = Expect(ReasonKind::BonusLost, true);
    bonus.section = Section::S400TR;
    bonus.spot = Named("400TR1");
    bonus.points = 800;
    bonus.doubled = true;

    // The yellow ball on Dot48, after Dot44 and Dot47: Bottom0 is one step away, and
    // once it steps east no longer within its reach.
    Played row13;
    row13.Ball({"Top1", "100TL1", "100TL4", "Dot5", "300TL1", "Dot14", "Dot19", "Dot23", "Dot27", "500ML1",
                "500ML2", "Dot39", "Dot44", "Dot47", "Dot48"});
    const CompactGame east = row13.ChoiceAfter(3, 4, "200BL5", "Bottom0");
    Reason path = With(Expect(ReasonKind::PathGivenUp, false), Named("Bottom1"), 700, Named("Bottom0"), 1000);

    for (const Case& c : {
             Case{"a start into the corner, where no bottom spot is", start, "Top5", "Top2", noBottom},
             Case{"a start away from the corner's last 400TR spot", start, "Top2", "Top5", bonus},
             Case{"east along the last row, away from Bottom0", east, "200BL5", "Bottom0", path},
             Case{"Bottom1 beside Bottom0", east, "Bottom1", "Bottom0",
                  With(Expect(ReasonKind::LowerBottom, false), Named("Bottom1"), 700, Named("Bottom0"), 1000)},
         })
        Check(c);
}

TEST(Reasons, ASectionThatCannotBeFinished) {
    // The yellow ball leaves 100TL1 with no free spot around it but the blue ball's
    // start on Top2: from there it can enter 100TL1 but gets stuck in it, so no start
    // finishes 100TL.
    const std::vector<std::string_view> yellow = {"Top1", "100TL2", "100TL5", "100TL4", "Dot5", "300TL1",
                                                  "Dot14", "Dot19", "Dot23", "Dot27", "500ML1", "500ML2",
                                                  "Dot39", "Dot44", "Dot47", "Bottom0"};
    Played corner, corner2;
    corner.Ball(yellow);
    corner2.Ball(yellow);
    const CompactGame start = corner.ChoiceAfter(2, 3, "Top3", "Top2");
    corner2.Roll(3, 6).Click(Named("Top3"));
    const CompactGame into = corner2.ChoiceAfter(4, 5, "100TL3", "Dot0");
    Reason dead = Expect(ReasonKind::DeadSection, true);
    dead.section = Section::S100TL;
    dead.spot = Named("100TL1");
    Reason fewer = With(Expect(ReasonKind::FewerPoints, true), kNoSpot, 0, Named("100TL3"), 100);

    for (const Case& c : {
             // 100TL1 is within reach from Top2, yet no path takes in all of 100TL.
             Case{"a start away from a section no start can finish", start, "Top3", "Top2",
                  Expect(ReasonKind::Chances, true)},
             Case{"into a section that can no longer be finished", into, "100TL3", "Dot0", dead},
             // Past it the one fact left is the best's 100 at once.
             Case{"past it", into, "Dot0", "100TL3", fewer},
         })
        Check(c);
}

TEST(Reasons, ASectionThatCanBeFinishedOnlyWhereNoBottomSpotIsLeft) {
    // The yellow ball down the right edge; the blue ball takes all of 100TL but 100TL4
    // and stands on 100TL5 (after Dot6 on the second board), beside it.
    const std::vector<std::string_view> yellow = {"Top6", "Dot2", "Dot4", "400TR3", "Dot13", "Dot18", "Dot22", "Dot26",
                                                  "100MC4", "100MC5", "100MC6", "Dot43", "Dot46", "Dot51", "Bottom5"};
    const std::vector<std::string_view> blue = {"Top5", "Dot0", "Dot3", "100TL3", "100TL6", "100TL2", "100TL1", "100TL5"};
    Played beside, below;
    beside.Ball(yellow).Ball(blue);
    std::vector<std::string_view> toDot6 = blue;
    toDot6.push_back("Dot6");
    below.Ball(yellow).Ball(toDot6);
    const CompactGame onDot6 = below.ChoiceAfter(1, 2, "Dot5", "100TL4");
    const CompactGame on100TL5 = beside.ChoiceAfter(2, 4, "Dot6", "100TL4");
    // From Dot5 the one way into 100TL4 is its last: the ball finishes 100TL and is stuck.
    Reason stuck = Expect(ReasonKind::BonusOrBottom, true);
    stuck.section = Section::S100TL;
    stuck.points = 100;

    for (const Case& c : {
             Case{"beside the section's last spot, with the way out behind it", onDot6, "Dot5", "100TL4", stuck},
             Case{"the last spot, Dot5 still free below it", onDot6, "100TL4", "Dot5",
                  With(Expect(ReasonKind::FewerWays, true), kNoSpot, 1, kNoSpot, 3)},
             // From Dot6, 100TL4 is still a way on to Dot5 and down: what tells the two
             // apart is the best's spot and bonus at once.
             Case{"below the last spot, which still leads down", on100TL5, "Dot6", "100TL4",
                  With(Expect(ReasonKind::FewerPoints, true), kNoSpot, 0, Named("100TL4"), 200)},
         })
        Check(c);
}

TEST(Reasons, TheYellowBallCuttingTheBlueBallOff) {
    // The yellow ball rings 500ML1 and 500ML2 on Dot27, Dot28, Dot31, Dot35 and Dot40;
    // Dot39 closes the ring.
    Played ring;
    ring.Ball({"Top1", "100TL1", "100TL4", "Dot5", "300TL1", "Dot14", "Dot19", "Dot23", "Dot27", "Dot28",
               "Dot31", "Dot35", "Dot40"});
    const CompactGame closing = ring.ChoiceAfter(2, 4, "Dot39", "200BL2");
    Reason cut = Expect(ReasonKind::BlueCutOff, false);
    cut.sections = 1u << static_cast<int>(Section::S500ML);

    // The yellow ball on 100TL1 below Top2: a step east leaves Top1 with no free spot below.
    Played top;
    top.Ball({"Top2", "100TL1"});
    const CompactGame besideTop1 = top.ChoiceAfter(3, 4, "100TL2", "100TL4");
    Reason circle = Expect(ReasonKind::StartGivenUp, false);
    circle.spot = Named("Top1");
    Reason down = Expect(ReasonKind::FurtherDown, false);
    down.spot = Named("100TL4");
    down.otherSpot = Named("100TL2");

    for (const Case& c : {
             Case{"closing the ring", closing, "Dot39", "200BL2", cut},
             // Open, the two differ only in the ways on, six from 200BL1 and seven from
             // 200BL2: no fact worth telling.
             Case{"leaving it open", closing, "200BL1", "200BL2", Expect(ReasonKind::Chances, false)},
             Case{"walling in a start circle", besideTop1, "100TL2", "100TL4", circle},
             Case{"leaving it a way, a row further down", besideTop1, "100TL4", "100TL2", down},
         })
        Check(c);
}

TEST(Reasons, TheWaysOnAStartLeaves) {
    // Top1 in the corner has two spots below it, Top3 three.
    Played start;
    const CompactGame position = start.ChoiceAfter(1, 3, "Top1", "Top3");
    for (const Case& c : {
             Case{"the corner circle", position, "Top1", "Top3",
                  With(Expect(ReasonKind::FewerWays, false), kNoSpot, 2, kNoSpot, 3)},
             Case{"the middle one", position, "Top3", "Top1", Expect(ReasonKind::Chances, false)},
         })
        Check(c);
}

// A reason goes with a costly choice only: one of 150 points or more, outside its noise.
TEST(Reasons, OnlyACostlyChoiceGetsOne) {
    const std::vector<std::string_view> toDot47(kYellowDownTheLeft.begin(), kYellowDownTheLeft.end() - 1);
    Played corner;
    corner.Ball(toDot47);
    const CompactGame position = corner.ChoiceAfter(4, 5, "Bottom1", "Bottom0");
    const Reason lower = Explain(position, Named("Bottom1"), Named("Bottom0"));
    ASSERT_EQ(lower.kind, ReasonKind::LowerBottom);
    struct Costed {
        double cost, noise;
        bool withinNoise;
        ReasonKind expected;
    };
    for (const Costed& c : {Costed{kReasonCost - 0.5, 10, false, ReasonKind::None},
                            Costed{kReasonCost, 10, false, ReasonKind::LowerBottom},
                            Costed{2000, 10, false, ReasonKind::LowerBottom},
                            Costed{400, 250, true, ReasonKind::None}}) {
        Hint search;
        search.atChoice = true;
        search.best = Named("Bottom0");
        search.choices = {{Named("Bottom0"), 9000, 0, 0, true, 0, 0},
                          {Named("Bottom1"), 9000 - c.cost, c.cost, c.noise, c.withinNoise, 0, 0}};
        EXPECT_EQ(ReasonFor(position, search, Named("Bottom1")).kind, c.expected) << c.cost;
        EXPECT_EQ(ReasonFor(position, search, Named("Bottom0")).kind, ReasonKind::None);
        // A spot the search does not list is no choice of it.
        EXPECT_EQ(ReasonFor(position, search, Named("Dot48")).kind, ReasonKind::None);
        EXPECT_FALSE(Judge(position, search, Named("Dot48")).listed);
        // A second try hears the same: the mark of the cost, the reason of a costly choice.
        const Verdict tried = Judge(position, search, Named("Bottom1")), best = Judge(position, search, Named("Bottom0"));
        EXPECT_TRUE(tried.listed);
        EXPECT_FALSE(tried.best);
        EXPECT_EQ(tried.cost, c.cost);
        EXPECT_EQ(tried.reason.kind, c.expected);
        EXPECT_EQ(tried.mark, c.withinNoise ? Mark::Best : c.cost < kMistakeCost ? Mark::Inaccuracy : Mark::Blunder);
        EXPECT_TRUE(best.best);
        EXPECT_EQ(best.mark, Mark::Best);
        EXPECT_EQ(best.reason.kind, ReasonKind::None);
    }
}

} // namespace
} // namespace marvolt::hint
