// What each input says it did, against what it did to the state: over thousands of
// seeded games, and case by case for every reason a click is refused.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

#include "common/state_diff.h"
#include "forced_seams.h"
#include "play_helpers.h"
#include "random_play.h"

namespace marvolt {
namespace {

using Kind = Outcome::Kind;

// Disagreement holds the Outcome that one input returned against the states before and after it,
// and gathers a message for each point where they differ. The seeded test plays random games and
// passes it every event, along with the beeps that event caused, so an outcome is judged by its
// effects. The other tests set up or play out known positions and check the exact kind, reason,
// numbers and points. In both ways the state or the beep count must be read before the input goes
// in, since the game changes its own state in place.
Palette ColourOf(bool blue) { return blue ? Palette::LightBlue : Palette::Yellow; }

// The ways the outcome of one input can disagree with the change it made; empty when it agrees.
std::string Disagreement(const GameState& before, const GameState& after, const Outcome& o, int beeps, bool roll) {
    const Board& board = Board::Get();
    std::string wrong;
    // A failed check adds its message and the function goes on, so one event can report several
    // mismatches at once. Later checks therefore cannot rely on earlier ones having held.
    const auto expect = [&](bool ok, const char* what) {
        if (!ok) wrong += std::string(what) + "\n";
    };
    // Ignored and Refused both turn an input down; the beep is what tells them apart, with one
    // beep for Refused and silence for every other kind.
    expect(beeps == (o.kind == Kind::Refused ? 1 : 0), "a beep exactly on a refusal");
    // Compared with the state before, because a move that ends the yellow ball already leaves
    // "Blue" in strBall, while the outcome speaks of the ball that moved.
    expect(o.blue == (before.strBall == "Blue"), "the ball in play");
    expect(o.from == before.positionSpot, "the ball's spot before");
    expect(o.points == after.intScore - before.intScore, "the points are the score's change");
    // Only the step from hidden to visible counts. An input after the end finds cmdYesVisible
    // already set and must not report the end a second time.
    expect(o.gameOver == (after.cmdYesVisible && !before.cmdYesVisible), "the game ends exactly when it says so");
    // DoubleOnYellowStart is the one reason that may come with a kind other than Ignored or
    // Refused: the dice were thrown and their faces kept, so the kind is Rolled.
    expect((o.refusal != Refusal::None) == (o.kind == Kind::Ignored || o.kind == Kind::Refused ||
                                            o.refusal == Refusal::DoubleOnYellowStart),
           "a reason exactly where something was refused");
    switch (o.kind) {
    case Kind::Ignored:
        // A target left on beside an earlier spot of the ball takes its click, which on a
        // dot empties lblEnd, and finds no link from where the ball is now.
        if (o.refusal == Refusal::NoLink && before.targetEnabled[o.to])
            expect(test::ChangeBesidesEnd(before, after).empty(), "a stale target changes nothing but a dot's lblEnd");
        else
            expect(before == after, "an ignored input changes nothing");
        if (roll) expect(!before.cmdRollEnabled, "a roll is ignored only while Roll is off");
        else expect(o.to < 0 || o.to >= kSpots || !before.targetEnabled[o.to] || o.refusal == Refusal::NoLink,
                    "a click is ignored on a target that is off, or one no link leads to");
        break;
    case Kind::Refused:
        expect(!roll, "only a click is refused with a beep");
        expect(test::ChangeBesidesEnd(before, after).empty(), "a refusal changes nothing but a dot's lblEnd");
        // This separates the two ways to turn a click down: a target that is off ignores it, and a
        // beep needs one that is on.
        expect(before.targetEnabled[o.to], "a refused click was on a target that is on");
        break;
    case Kind::Rolled:
        expect(roll && o.die1 == after.intDice[0] && o.die2 == after.intDice[1], "the faces thrown");
        // Tested in both directions: the reason without this caption fails, and so does the
        // caption without the reason. The check for noMoves works the same way.
        expect((o.refusal == Refusal::DoubleOnYellowStart) ==
                   (after.lblInstructions == "Sorry Yellow already occupies that spot, please roll again."),
               "the refused double");
        expect(o.noMoves == (after.lblInstructions == "Sorry no moves are possible, please roll again."), "no moves");
        break;
    case Kind::Started:
    case Kind::Moved:
        // The spot must be free in the earlier state and hold the ball's colour in the later one.
        // The colour comes from the outcome's blue flag, since the later state may already have
        // passed to the other ball.
        expect(!roll && before.IsFree(o.to) && after.spotColour[o.to] == ColourOf(o.blue), "the spot took the ball");
        for (SpotId s = 0; s < kSpots; ++s)
            if (s != o.to) expect(after.spotColour[s] == before.spotColour[s], "no other spot changed colour");
        break;
    }
    if (o.kind == Kind::Started) expect(board.spot(o.to).kind == SpotKind::Top && o.from == kNoSpot, "a start circle");
    if (o.kind == Kind::Moved) {
        // The link is looked up from the outcome's own from and to. Because a failed check does
        // not stop the function, each use below tests the pointer again before reading through it.
        const Move* link = board.FindLink(o.from, o.to);
        expect(link && link->direction == o.direction, "the move's direction");
        expect(link && after.pathLines[link->line] == PathLineState{true, ColourOf(o.blue)}, "its path line");
    }
    if (o.refusal == Refusal::NotPermitted) {
        expect(!after.Permits(o.direction), "the direction is not permitted");
        // The pair holds the dice numbers that open the refused direction. The smaller must match
        // the table entry for the direction's group: for south-east the pair is 5 and 8, and the
        // table's small number is 5.
        const auto [small, large] = o.numbers;
        expect(kGroupNumbers[static_cast<int>(GroupOf(o.direction))].small == small && small < large,
               "the numbers that would permit it");
    }
    if (o.refusal == Refusal::Visited) expect(!before.IsFree(o.to), "the spot was visited");
    // Start circles have ids from 0, so a die showing n fits the circle with id n - 1. A click on
    // id 2 may get this reason only when neither die is 3.
    if (o.refusal == Refusal::NoDieShows)
        expect(before.diceNumbers.die1 != o.to + 1 && before.diceNumbers.die2 != o.to + 1, "no die shows the circle");
    if (o.refusal == Refusal::NoLink) expect(!board.FindLink(o.from, o.to), "no link");
    if (o.refusal == Refusal::GameOver) expect(before.cmdYesVisible, "the game was over");
    if (o.refusal == Refusal::RollFirst) expect(before.cmdRollEnabled, "a roll was due");

    // Sections: the one this move completed, with the bonus lblEnd shows.
    Section completed = Section::None;
    for (int s = 0; s < kSections; ++s) {
        const Section section = static_cast<Section>(s);
        // Full now and not full before marks the move that completed the section. A section that
        // was already full stays out, so later inputs do not seem to complete it again.
        if (after.Filled(section) == InfoOf(section).size && before.Filled(section) != InfoOf(section).size)
            completed = section;
    }
    expect(o.completed == completed, "the section completed");
    // A move that ends the game leaves the rating in lblEnd in place of the bonus text, so the
    // text is compared only while play goes on.
    if (completed != Section::None && !o.gameOver)
        expect(after.lblEnd == "Score Bonus of " + std::to_string(o.sectionBonus), "the section bonus");

    // The end of a ball: the yellow one hands over, the blue one ends the game.
    const bool yellowEnded = before.strBall == "Yellow" && after.strBall == "Blue";
    expect((o.ballEnd != BallEnd::None) == (yellowEnded || o.gameOver), "a ball ends exactly when it says so");
    if (yellowEnded) expect(o.ballBonus == after.intYellowBonus, "the yellow ball's bonus");
    if (o.gameOver) {
        expect(o.ballBonus == after.intBlueBonus && o.finalScore == after.intScore, "the blue bonus and final score");
        // Label, outcome and score must all agree: the text shown is that of the reported rating,
        // and that rating is the one the final score earns.
        expect(after.lblEnd == RatingText(o.rating) && o.rating == RatingOf(after.intScore), "the rating");
    }
    switch (o.ballEnd) {
    case BallEnd::None: break;
    case BallEnd::Bottom: expect(board.spot(o.to).kind == SpotKind::Bottom, "ended at the bottom"); break;
    // Stuck follows a move and NoWayOn follows the blue ball's start, but both mean that no free
    // way leads on from the spot just taken.
    case BallEnd::Stuck: expect(o.kind == Kind::Moved && !after.FreeWays(o.to), "stuck"); break;
    case BallEnd::NoWayOn: expect(o.kind == Kind::Started && o.blue && !after.FreeWays(o.to), "no way on"); break;
    }
    return wrong;
}

TEST(Outcome, AgreesWithTheChangeOfStateOverThousandsOfSeededGames) {
    // A fixed seed repeats the same games on each run, so the game and event numbers in a failure
    // message lead back to the same position. The generator is shared by all games, which makes
    // them differ from one another.
    std::mt19937 rng(20261220);
    std::uniform_int_distribution<int> percent(0, 99);
    std::set<Refusal> reasons;
    std::set<BallEnd> ends;
    std::set<Kind> kinds;
    for (int game = 0; game < 2000; ++game) {
        test::ForcedSeams seams;
        Game g(seams);
        // The limit keeps a game that never ends from running forever. IsOver is not part of the
        // condition, because inputs after the end are wanted too.
        for (int event = 0; event < 5000; ++event) {
            // This must be a copy: a reference would show the state after the input, and every
            // comparison would be of the state with itself.
            const GameState before = g.state();
            const int beeps = seams.beeps;
            test::RandomEvent e = test::NextRandomEvent(g, rng);
            // About 2 clicks in 100 are sent off the board, half to kNoSpot and half to kSpots,
            // which is one past the last id. NextRandomEvent picks only real spots, so these come
            // from here alone.
            if (!e.roll && percent(rng) < 2) e.spot = percent(rng) < 50 ? kNoSpot : kSpots;  // past the board
            Outcome o;
            // Half of the rolls go through RollDice with forced faces and half through
            // RollDiceWithFaces, so both entry points must give outcomes that match the state.
            if (e.roll && percent(rng) < 50) {
                seams.Force(e.die1, e.die2);
                o = g.RollDice();
            } else {
                o = e.roll ? g.RollDiceWithFaces(e.die1, e.die2) : g.ClickTarget(e.spot);
            }
            const std::string wrong = Disagreement(before, g.state(), o, seams.beeps - beeps, e.roll);
            ASSERT_TRUE(wrong.empty()) << "game " << game << ", event " << event << ":\n" << wrong
                                       << "kind " << int(o.kind) << " reason " << int(o.refusal) << " from "
                                       << o.from << " to " << o.to << "\nwhat it changed:\n"
                                       << DescribeChanges(before, g.state());
            // Reached only when the event agreed, since ASSERT_TRUE leaves the test at the first
            // mismatch. A reason in the set has therefore been checked at least once.
            reasons.insert(o.refusal);
            ends.insert(o.ballEnd);
            kinds.insert(o.kind);
            if (g.IsOver() && percent(rng) < 30) break;  // and mostly a few inputs after the end
        }
    }
    // The games met every reason and every end, so each was checked above.
    for (int r = 0; r <= static_cast<int>(Refusal::DoubleOnYellowStart); ++r)
        EXPECT_TRUE(reasons.count(static_cast<Refusal>(r))) << "reason " << r << " never came up";
    // The four are None, Bottom, Stuck and NoWayOn. The five kinds are Ignored, Refused, Rolled,
    // Started and Moved.
    EXPECT_EQ(ends.size(), 4u);
    EXPECT_EQ(kinds.size(), 5u);
}

TEST(Outcome, SaysWhyEachRefusedClickWasRefused) {
    using test::Play;
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so a setup works on
        // nothing but the Play it is given.
        void (*setUp)(Play&);
        const char* click;
        Kind kind;
        Refusal reason;
    };
    // Some setups also fix which reason wins. With the ball out, a throw of 1 and 3 does not show
    // circle 2 either, yet the click on Top2 must say NotOffered and not NoDieShows. For Top1 the
    // throw includes a 1, so only the earlier visit stands against it.
    const Case cases[] = {
        {"before the first roll", [](Play&) {}, "Top3", Kind::Refused, Refusal::RollFirst},
        {"a circle no die shows", [](Play& p) { p.Roll(2, 5); }, "Top3", Kind::Refused, Refusal::NoDieShows},
        {"the yellow ball's circle", [](Play& p) { test::PlayYellowDownTheLeftEdge(p); p.Roll(1, 3); },
         "Top1", Kind::Refused, Refusal::Visited},
        {"a start circle once the ball is out", [](Play& p) { p.Stand("Dot9"); p.Roll(1, 3); },
         "Top2", Kind::Ignored, Refusal::NotOffered},
        {"a dot while a roll is due", [](Play& p) { p.Stand("Dot9"); }, "Dot10", Kind::Ignored, Refusal::RollFirst},
        {"a visited dot", [](Play& p) { p.Stand("Dot9"); p.Visit({"Dot10"}); p.Roll(6, 1); },
         "Dot10", Kind::Ignored, Refusal::Visited},
        {"a spot no link leads to", [](Play& p) { p.Stand("Dot9"); p.Roll(6, 1); },
         "Dot30", Kind::Ignored, Refusal::NoLink},
        {"a direction the throw does not permit", [](Play& p) { p.Stand("Dot9"); p.Roll(6, 1); },
         "Dot14", Kind::Ignored, Refusal::NotPermitted},
        {"the game is over", [](Play& p) { p.Stand("Dot9"); GameTestAccess::GameOver(p.game); },
         "Dot10", Kind::Ignored, Refusal::GameOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play p;
        c.setUp(p);
        // Read after the setup, so that beeps from the moves leading to the position are not
        // counted against the click.
        const int beeps = p.seams.beeps;
        const Outcome o = p.game.ClickTarget(test::Id(c.click));
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.refusal, c.reason);
        EXPECT_EQ(p.seams.beeps - beeps, c.kind == Kind::Refused ? 1 : 0);
    }
}

TEST(Outcome, NamesTheNumbersThatWouldPermitARefusedDirection) {
    // Top1 offers both of its ways when either is free and permitted: 1, 3 and their
    // total 4 permit south, so south-east goes on too, and a click there is refused;
    // 5 or 8 would permit it.
    test::Play p;
    p.Stand("Top1");
    p.Roll(1, 3);
    // Needed for the test to mean anything: with the target off, the same click would be Ignored
    // without a beep and not Refused.
    ASSERT_TRUE(p.Enabled("100TL2"));
    const Outcome o = p.game.ClickTarget(test::Id("100TL2"));
    EXPECT_EQ(o.kind, Kind::Refused);
    EXPECT_EQ(o.refusal, Refusal::NotPermitted);
    EXPECT_EQ(o.direction, Direction::SE);
    EXPECT_EQ(o.numbers.small, 5);
    EXPECT_EQ(o.numbers.large, 8);
}

TEST(Outcome, TellsAMoveThatCompletesASectionAndEndsTheBall) {
    // The yellow ball's whole way down the left edge, move by move.
    test::Play p;
    p.Roll(1, 2);
    const Outcome start = p.game.ClickTarget(test::Id("Top1"));
    EXPECT_EQ(start.kind, Kind::Started);
    EXPECT_EQ(start.to, test::Id("Top1"));
    EXPECT_FALSE(start.blue);
    std::map<std::string, Outcome> moves;
    for (const char* spot : {"100TL1", "100TL4", "Dot5", "300TL1", "Dot14", "Dot19", "Dot23", "Dot27", "500ML1",
                             "500ML2", "Dot39", "Dot44", "Dot47", "Bottom0"}) {
        // One throw serves for the whole path, because 4 and 1 permit each step of it.
        p.Roll(4, 1);
        moves[spot] = p.game.ClickTarget(test::Id(spot));
        EXPECT_EQ(moves[spot].kind, Kind::Moved) << spot;
    }
    EXPECT_EQ(moves["100TL4"].points, 100);
    EXPECT_EQ(moves["100TL4"].direction, Direction::S);
    EXPECT_EQ(moves["500ML1"].completed, Section::None);
    EXPECT_EQ(moves["500ML2"].completed, Section::S500ML);
    EXPECT_EQ(moves["500ML2"].sectionBonus, 500);
    // 500 for the spot and 500 for completing the section: points covers everything the move
    // added, while sectionBonus is the second part alone.
    EXPECT_EQ(moves["500ML2"].points, 1000);
    const Outcome& bottom = moves["Bottom0"];
    EXPECT_EQ(bottom.ballEnd, BallEnd::Bottom);
    EXPECT_EQ(bottom.ballBonus, 300);  // 100TL, 300TL and 500ML entered
    // The ball bonus of 300 is included, which leaves 1000 for Bottom0 itself. With the 2000
    // collected on the way down, the ball ends at 3300.
    EXPECT_EQ(bottom.points, 1300);
    // The yellow ball's end only hands over to the blue one.
    EXPECT_FALSE(bottom.gameOver);
}

} // namespace
} // namespace marvolt
