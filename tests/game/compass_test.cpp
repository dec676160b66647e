// The dice and the compass: which groups a throw permits and what it lights, the
// die animation and the pause it waits through.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/game_test_access.h"
#include "forced_seams.h"
#include "game/game.h"

namespace marvolt {
namespace {

// The rule, stated here on its own: a number is thrown when a die shows it or the
// dice total it; a group is permitted when one of its two numbers is thrown.
struct GroupRule { DirectionGroup group; int small, large; };
constexpr GroupRule kRule[] = {
    {DirectionGroup::N, 1, 12}, {DirectionGroup::W, 2, 11}, {DirectionGroup::E, 6, 7},
    {DirectionGroup::S, 4, 9},  {DirectionGroup::SW, 3, 10}, {DirectionGroup::SE, 5, 8},
};
bool IsThrown(int d1, int d2, int n) { return d1 == n || d2 == n || d1 + d2 == n; }

std::set<DirectionGroup> PermittedGroups(int d1, int d2) {
    std::set<DirectionGroup> groups;
    for (const GroupRule& g : kRule)
        if (IsThrown(d1, d2, g.small) || IsThrown(d1, d2, g.large)) groups.insert(g.group);
    return groups;
}

// Each label with the number it shows; each stroke with its group.
struct LabelNumber { CompassLabel label; int number; };
constexpr LabelNumber kLabels[] = {
    {lbl1_0, 1}, {lbl1_1, 1}, {lbl1_2, 1}, {lbl12_0, 12}, {lbl12_1, 12}, {lbl12_2, 12},
    {lbl2, 2},   {lbl11, 11}, {lbl6, 6},   {lbl7, 7},     {lbl4, 4},     {lbl9, 9},
    {lbl3, 3},   {lbl10, 10}, {lbl5, 5},   {lbl8, 8},
};
struct StrokeGroup { CompassLine line; DirectionGroup group; };
constexpr StrokeGroup kStrokes[] = {
    {LnNorth, DirectionGroup::N}, {LnN1, DirectionGroup::N},   {LnN2, DirectionGroup::N},
    {lnNW, DirectionGroup::N},    {LnNW1, DirectionGroup::N},  {LnNW2, DirectionGroup::N},
    {LnNE, DirectionGroup::N},    {LnNE1, DirectionGroup::N},  {LnNE2, DirectionGroup::N},
    {LnWest, DirectionGroup::W},  {LnW1, DirectionGroup::W},   {LnW2, DirectionGroup::W},
    {LnEast, DirectionGroup::E},  {LnE1, DirectionGroup::E},   {LnE2, DirectionGroup::E},
    {LnSouth, DirectionGroup::S}, {LnS1, DirectionGroup::S},   {LnS2, DirectionGroup::S},
    {LnSW, DirectionGroup::SW},   {LnSW1, DirectionGroup::SW}, {LnSW2, DirectionGroup::SW},
    {LnSE, DirectionGroup::SE},   {LnSE1, DirectionGroup::SE}, {LnSE2, DirectionGroup::SE},
};

// A label is lit when its number is the smaller of its group and is thrown, or the
// larger and the total equals it.
bool LabelLit(int d1, int d2, int number) {
    for (const GroupRule& g : kRule) {
        if (number == g.small) return IsThrown(d1, d2, number);
        if (number == g.large) return d1 + d2 == number;
    }
    return false;
}

std::set<DirectionGroup> FlagsOf(const GameState& state) {
    std::set<DirectionGroup> flags;
    for (const GroupRule& g : kRule)
        if (state.GroupFlag(g.group)) flags.insert(g.group);
    return flags;
}
std::set<DirectionGroup> LitGroups(const GameState& state) {
    std::set<DirectionGroup> lit;
    for (const StrokeGroup& s : kStrokes)
        if (state.compassLines[s.line] == Palette::LightRed) lit.insert(s.group);
    return lit;
}
std::set<CompassLabel> LitLabels(const GameState& state) {
    std::set<CompassLabel> lit;
    for (const LabelNumber& l : kLabels)
        if (state.compassLabels[l.label] == Palette::Yellow) lit.insert(l.label);
    return lit;
}

// Every stroke is black or light red, lit exactly with its group; every label light grey or yellow.
void ExpectCompassShows(const GameState& state, int d1, int d2) {
    const auto groups = PermittedGroups(d1, d2);
    for (const StrokeGroup& s : kStrokes)
        EXPECT_EQ(state.compassLines[s.line], groups.count(s.group) ? Palette::LightRed : Palette::Black)
            << "stroke " << s.line;
    for (const LabelNumber& l : kLabels)
        EXPECT_EQ(state.compassLabels[l.label], LabelLit(d1, d2, l.number) ? Palette::Yellow : Palette::LightGrey)
            << "label " << l.label << " (" << l.number << ")";
}

TEST(Compass, TheRuleAgreesWithTheTwelveTwoGroupThrows) {
    using G = DirectionGroup;
    struct Case { int d1, d2; std::set<G> groups; };
    const std::vector<Case> twoGroups = {
        {1, 1, {G::N, G::W}},   {1, 6, {G::N, G::E}},   {6, 1, {G::N, G::E}},   {2, 2, {G::W, G::S}},
        {3, 3, {G::SW, G::E}},  {3, 5, {G::SW, G::SE}}, {5, 3, {G::SW, G::SE}}, {4, 4, {G::S, G::SE}},
        {4, 5, {G::S, G::SE}},  {5, 4, {G::S, G::SE}},  {5, 5, {G::SE, G::SW}}, {6, 6, {G::E, G::N}},
    };
    int two = 0;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) {
            const auto groups = PermittedGroups(d1, d2);
            bool listed = false;
            for (const Case& c : twoGroups)
                if (c.d1 == d1 && c.d2 == d2) {
                    listed = true;
                    EXPECT_EQ(groups, c.groups) << d1 << " and " << d2;
                }
            EXPECT_EQ(groups.size(), listed ? 2u : 3u) << d1 << " and " << d2;
            two += groups.size() == 2;
        }
    EXPECT_EQ(two, 12);
}

TEST(Compass, EveryThrowSetsItsGroupsAndLightsTheirStrokesAndNumbers) {
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) {
            SCOPED_TRACE(std::to_string(d1) + " and " + std::to_string(d2));
            test::ForcedSeams seams;
            Game game(seams);
            seams.Force(d1, d2);
            game.RollDice();
            EXPECT_EQ(game.state().lblDie, std::to_string(d1));
            EXPECT_EQ(game.state().lblDie2, std::to_string(d2));
            EXPECT_EQ(game.state().lblTotal, std::to_string(d1 + d2));
            EXPECT_EQ(FlagsOf(game.state()), PermittedGroups(d1, d2));
            ExpectCompassShows(game.state(), d1, d2);
            for (const GroupRule& g : kRule)
                for (Direction d : {Direction::NW, Direction::N, Direction::NE, Direction::W, Direction::E,
                                    Direction::SW, Direction::S, Direction::SE})
                    if (GroupOf(d) == g.group) {
                        EXPECT_EQ(game.state().Permits(d), PermittedGroups(d1, d2).count(g.group) == 1);
                    }
        }
}

TEST(Compass, LabelExamples) {
    struct Case { int d1, d2; std::set<CompassLabel> lit; };
    const Case cases[] = {
        {1, 1, {lbl1_0, lbl1_1, lbl1_2, lbl2}},
        {6, 6, {lbl6, lbl12_0, lbl12_1, lbl12_2}},
        {2, 3, {lbl2, lbl3, lbl5}},
        {1, 6, {lbl1_0, lbl1_1, lbl1_2, lbl6, lbl7}},
        {3, 6, {lbl3, lbl6, lbl9}},
        {5, 6, {lbl5, lbl6, lbl11}},
        {4, 6, {lbl4, lbl6, lbl10}},
        {2, 6, {lbl2, lbl6, lbl8}},
    };
    for (const Case& c : cases) {
        test::ForcedSeams seams;
        Game game(seams);
        seams.Force(c.d1, c.d2);
        game.RollDice();
        EXPECT_EQ(LitLabels(game.state()), c.lit) << c.d1 << " and " << c.d2;
    }
}

TEST(Compass, ANewRollFirstUnlightsWhileEarlierFlagsStayUntilClearTargets) {
    using G = DirectionGroup;
    test::ForcedSeams seams;
    Game game(seams);
    // A ball on Top3: only SW, S and SE lead anywhere, so 1 and 1 and 6 and 6 offer nothing.
    GameTestAccess::SetPosition(game, "Top3");
    GameState& set = GameTestAccess::State(game);
    set.spotColour[Board::Get().FindSpot("Top3")] = Palette::Yellow;
    set.blnYellowStart = false;
    set.targetEnabled.fill(false);
    seams.Force(1, 1);
    game.RollDice();
    ASSERT_EQ(game.state().lblInstructions, "Sorry no moves are possible, please roll again.");
    EXPECT_EQ(LitGroups(game.state()), (std::set<G>{G::N, G::W}));
    seams.Force(6, 6);
    game.RollDice();
    ASSERT_TRUE(game.state().cmdRollEnabled);
    ExpectCompassShows(game.state(), 6, 6);
    EXPECT_EQ(LitGroups(game.state()), (std::set<G>{G::N, G::E}));
    EXPECT_EQ(FlagsOf(game.state()), (std::set<G>{G::N, G::W, G::E}));
    seams.Force(3, 3);
    game.RollDice();
    ExpectCompassShows(game.state(), 3, 3);
    EXPECT_EQ(FlagsOf(game.state()), (std::set<G>{G::N, G::W, G::E, G::SW}));
    EXPECT_EQ(game.state().lblInstructions, "Now choose a point to move to.");
    game.ClickTarget(Board::Get().FindSpot("100TL2"));
    ASSERT_EQ(game.state().strPosition, "100TL2");
    EXPECT_TRUE(FlagsOf(game.state()).empty());
    ExpectCompassShows(game.state(), 3, 3);  // a move leaves the compass showing the last roll
}

// Random values given frame by frame, and a log of what the game asks of the world.
class LoggingSeams : public test::ForcedSeams {
public:
    std::deque<float> values;
    std::string log;               // r random, x reseed, c changed, t clock read, z sleep
    std::vector<int> shownAtChange;  // the face the rolling die shows at each Changed
    const Game* game = nullptr;
    int box = 0;

    float NextRandom() override {
        log += 'r';
        const float v = values.front();
        values.pop_front();
        return v;
    }
    void ReseedFromClock() override { log += 'x'; }
    void Changed() override {
        log += 'c';
        if (game) shownAtChange.push_back(game->state().dieFace[shownAtChange.size() < 8 ? 0 : 1]);
    }
    double SecondsSinceMidnight() override {
        log += 't';
        return ForcedSeams::SecondsSinceMidnight();
    }
    void Sleep(double s) override {
        log += 'z';
        ForcedSeams::Sleep(s);
    }
};

float ValueFor(int face) { return (face - 0.5f) / 6.0f; }

TEST(Dice, TheFaceOfTheEighthFrameIsTheDie) {
    LoggingSeams seams;
    Game game(seams);
    seams.game = &game;
    const int die1[8] = {1, 2, 3, 4, 5, 6, 1, 3};
    const int die2[8] = {6, 5, 4, 3, 2, 1, 6, 2};
    for (int f : die1) seams.values.push_back(ValueFor(f));
    for (int f : die2) seams.values.push_back(ValueFor(f));
    game.RollDice();
    EXPECT_EQ(game.state().intDice[0], 3);
    EXPECT_EQ(game.state().intDice[1], 2);
    EXPECT_EQ(game.state().lblDie, "3");
    EXPECT_EQ(game.state().lblDie2, "2");
    EXPECT_EQ(game.state().lblTotal, "5");
    EXPECT_EQ(game.state().dieFace[0], 3);
    EXPECT_EQ(game.state().dieFace[1], 2);
    // Each frame's face is showing when the window is told to paint it.
    std::vector<int> frames(die1, die1 + 8);
    frames.insert(frames.end(), die2, die2 + 8);
    EXPECT_EQ(seams.shownAtChange, frames);
}

TEST(Dice, EachFrameIsPaintedBeforeItsPause) {
    LoggingSeams seams;
    Game game(seams);
    for (int i = 0; i < 16; ++i) seams.values.push_back(ValueFor(1 + i % 6));
    game.RollDice();
    ASSERT_FALSE(seams.log.empty());
    EXPECT_EQ(seams.log.front(), 'r');
    std::vector<std::string> frames;
    for (char ch : seams.log) {
        if (ch == 'r') frames.emplace_back();
        frames.back() += ch;
    }
    ASSERT_EQ(frames.size(), 16u) << seams.log;
    for (const std::string& f : frames) {
        SCOPED_TRACE(f);
        EXPECT_EQ(std::count(f.begin(), f.end(), 'c'), 1);
        EXPECT_EQ(std::count(f.begin(), f.end(), 'x'), 1);
        const auto sleep = f.find('z');
        ASSERT_NE(sleep, std::string::npos);
        EXPECT_LT(f.find('c'), sleep);
        EXPECT_LT(f.find('x'), sleep);
        EXPECT_LE(std::count(f.begin(), f.end(), 'z'), 3);
    }
}

TEST(Dice, FaceFromTheRandomValue) {
    struct Case { float r; int face; };
    const Case cases[] = {
        {0.0f, 1}, {0.1666f, 1}, {1.0f / 6.0f, 2}, {0.1667f, 2}, {0.5f, 4},
        {0.8333f, 5}, {0.8334f, 6}, {0.99999994f, 6},
    };
    for (const Case& c : cases) {
        LoggingSeams seams;
        Game game(seams);
        for (int i = 0; i < 8; ++i) seams.values.push_back(c.r);
        EXPECT_EQ(GameTestAccess::RollDie(game, 0), c.face) << c.r;
        EXPECT_EQ(game.state().dieFace[0], c.face) << c.r;
        EXPECT_EQ(game.state().dieFace[1], 5) << "the other die is untouched";
    }
}

// A clock that moves only when the game sleeps, each sleep moving it by at most
// `step` seconds (a sleep may return early). A pause that reads the clock over and
// over without sleeping, or sleeps far too long, is stopped by an exception.
class PauseSeams : public test::ForcedSeams {
public:
    double step = 1.0;
    double slept = 0;
    int readsSinceSleep = 0;
    double SecondsSinceMidnight() override {
        if (++readsSinceSleep > 1000) throw std::runtime_error("the pause reads the clock without sleeping");
        return now;
    }
    void Sleep(double s) override {
        readsSinceSleep = 0;
        const double d = s < step ? s : step;
        slept += d;
        if (slept > 2.0) throw std::runtime_error("the pause sleeps on and on");
        ForcedSeams::Sleep(d);
    }
};

TEST(Dice, PauseWaitsItsTimeAlsoAcrossMidnight) {
    struct Case { double start, step; int minSleeps, maxSleeps; };
    const Case cases[] = {
        {12 * 3600.0, 1.0, 1, 3},     // an instant clock: a pause takes a sleep or two
        {86399.98, 1.0, 1, 3},        // midnight passes during the pause
        {86399.999, 1.0, 1, 3},
        {0.0, 1.0, 1, 3},
        {12 * 3600.0, 0.004, 13, 16}, // sleeps that return early
        {86399.99, 0.004, 13, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " step " + std::to_string(c.step));
        PauseSeams seams;
        seams.now = c.start;
        seams.step = c.step;
        Game game(seams);
        EXPECT_NO_THROW(GameTestAccess::Pause(game, 0.05f));
        EXPECT_GE(seams.slept, 0.05 - 1e-6);
        EXPECT_LT(seams.slept, 0.06);
        EXPECT_GE(seams.sleeps, c.minSleeps);
        EXPECT_LE(seams.sleeps, c.maxSleeps);
    }
}

TEST(Dice, ARollPaintsSixteenFramesAndSleepsAfterEach) {
    test::ForcedSeams seams;
    seams.now = 86399.5;  // the roll runs through midnight
    Game game(seams);
    seams.Force(2, 5);
    game.RollDice();
    EXPECT_EQ(seams.changes, 16);
    EXPECT_GE(seams.sleeps, 16);
    EXPECT_LE(seams.sleeps, 48);
    EXPECT_EQ(seams.reseeds, 16);
    EXPECT_NEAR(seams.now, 0.3, 0.01);  // sixteen pauses of 0.05 s
}

} // namespace
} // namespace marvolt
