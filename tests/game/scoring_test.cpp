// Scoring sections: points per spot, the record of sections entered, and the
// completion bonus, doubled when both balls have been in the section.
#include <gtest/gtest.h>

#include <vector>

#include "play_helpers.h"

namespace marvolt {
namespace {

using test::Id;
using test::Play;

// Most tests here run over a table of the six sections and check what entering a section's spots
// does to the score, the section records and lblEnd. Spots filled earlier are written straight
// into the state with Visit, which gives no points, while the move under test is a real roll and
// click made by Enter. Enter asks ApproachTo for a free neighbouring spot and a fitting roll,
// stands the ball there and then plays. Position and score must be set before that move, as the
// checks read the totals it leaves.
struct SectionCase { Section section; const char* name; int value, size; };
// The value is paid for each spot and is also the unit of the completion bonus. Both 500ML spots
// entered by one ball bring 2 * 500 and a bonus of 500, so 1500.
constexpr SectionCase kSections[] = {
    {Section::S100TL, "100TL", 100, 6}, {Section::S400TR, "400TR", 400, 3},
    {Section::S300TL, "300TL", 300, 4}, {Section::S100MC, "100MC", 100, 6},
    {Section::S500ML, "500ML", 500, 2}, {Section::S200BL, "200BL", 200, 5},
};

// Spots of a section are numbered from 1 up to its size: "500ML" and 2 give "500ML2".
std::string SpotName(const SectionCase& s, int n) { return s.name + std::to_string(n); }

// A free dot (or else a top circle) next to a spot, and a roll that permits the move
// from it into the spot.
struct Approach { std::string from; int d1, d2; };
// Dots are tried before top circles, and the lowest id wins within each kind. Scoring spots are
// left out because standing on one would fill a section and disturb the counts being tested.
Approach ApproachTo(const Play& p, const std::string& spot) {
    const Board& board = Board::Get();
    for (SpotKind kind : {SpotKind::Dot, SpotKind::Top})
        for (SpotId id = 0; id < kSpots; ++id) {
            if (board.spot(id).kind != kind || !p.state.IsFree(id)) continue;
            const Move* m = board.FindLink(id, Id(spot));
            if (!m) continue;
            // The first die alone permits the move, so the second can stay at 1 whatever else it
            // or the total opens. For a south-east link the small number is 5 and the roll becomes
            // 5 and 1.
            const int number = kGroupNumbers[int(GroupOf(m->direction))].small;  // 1 to 6: a die can show it
            return {std::string(board.spot(id).name), number, 1};
        }
    // ASSERT macros need a function that returns void, so the failure is recorded here and an
    // empty approach is returned.
    ADD_FAILURE() << "no free dot or top circle next to " << spot;
    return {};
}

// Enters a spot by a real roll and click, from a dot or top circle beside it.
void Enter(Play& p, const std::string& spot, const char* ball) {
    const Approach a = ApproachTo(p, spot);
    p.Stand(a.from, ball);
    p.Roll(a.d1, a.d2);
    // Checked before the click, since a target that is off would ignore it and the cause would
    // show only as a wrong position.
    ASSERT_TRUE(p.Enabled(spot)) << spot << " from " << a.from;
    p.Click(spot);
    // This also shows that the yellow ball did not end on the spot: its end would leave "BlueBall"
    // here and add a ball bonus to the score.
    ASSERT_EQ(p.state.strPosition, spot);
}

TEST(Scoring, CompletingASectionPaysItsValueForEachBallColourInIt) {
    enum Others { AllYellow, AllBlue, FirstYellowRestBlue };
    struct Case { const char* what; Others others; const char* completer; int times; };
    const Case cases[] = {
        {"yellow completes alone", AllYellow, "Yellow", 1},
        {"blue completes after yellow", AllYellow, "Blue", 2},
        {"blue completes alone", AllBlue, "Blue", 1},
        {"blue completes, yellow only in another spot", FirstYellowRestBlue, "Blue", 2},
    };
    // Gathers the bonus texts of all cases. The values 100 to 500, paid once or twice, give eight
    // different amounts, because 200 and 400 each arise in two ways.
    std::set<std::string> messages;
    for (const SectionCase& s : kSections)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + ": " + c.what);
            Play p;
            // Fills every spot but the last, which is left for the completing move. In 500ML that
            // is a single spot, so FirstYellowRestBlue sets up the same position there as
            // AllYellow.
            for (int n = 1; n < s.size; ++n) {
                const bool yellow = c.others == AllYellow || (c.others == FirstYellowRestBlue && n == 1);
                p.Visit({SpotName(s, n).c_str()}, yellow ? Palette::Yellow : Palette::LightBlue);
            }
            // Starting from 1000 shows that the points are added to the score and do not replace
            // it.
            p.SetScore(1000);
            const std::string last = SpotName(s, s.size);
            Enter(p, last, c.completer);
            // If blue completes 400TR after yellow, the bonus is 2 * 400 = 800, and the score goes
            // from 1000 to 1000 + 400 + 800 = 2200.
            const int bonus = c.times * s.value;
            EXPECT_EQ(p.state.intScore, 1000 + s.value + bonus);
            EXPECT_EQ(p.state.txtScore, std::to_string(1000 + s.value + bonus));
            EXPECT_EQ(p.state.lblEnd, "Score Bonus of " + std::to_string(bonus));
            EXPECT_EQ(p.state.Filled(s.section), s.size);
            messages.insert(p.state.lblEnd);
        }
    EXPECT_EQ(messages, (std::set<std::string>{"Score Bonus of 100", "Score Bonus of 200", "Score Bonus of 300",
                                               "Score Bonus of 400", "Score Bonus of 500", "Score Bonus of 600",
                                               "Score Bonus of 800", "Score Bonus of 1000"}));
}

TEST(Scoring, AnIncompleteSectionPaysNoBonus) {
    for (const SectionCase& s : kSections) {
        SCOPED_TRACE(s.name);
        Play p;
        // A marker text: writing a bonus would replace it and a click on a dot would empty it, so
        // finding it at the end shows that neither happened.
        p.state.lblEnd = "kept";
        for (int n = 1; n < s.size; ++n) {
            // Read anew for each spot, so every entry is measured by itself.
            const int before = p.state.intScore;
            Enter(p, SpotName(s, n), "Yellow");
            EXPECT_EQ(p.state.intScore, before + s.value);
            EXPECT_EQ(p.state.Filled(s.section), n);
        }
        EXPECT_EQ(p.state.lblEnd, "kept");
    }
}

TEST(Scoring, EachBallRecordsTheSectionsItEntersOnce) {
    for (const SectionCase& s : kSections)
        for (const char* ball : {"Yellow", "Blue"}) {
            SCOPED_TRACE(std::string(s.name) + " " + ball);
            const bool blue = std::string(ball) == "Blue";
            Play p;
            if (blue) p.Visit({SpotName(s, 1).c_str()}, Palette::Yellow);  // the yellow ball was here first
            const int yellowBefore = p.state.intYellowSections;
            Enter(p, SpotName(s, 2), ball);
            // The bool counts as 0 or 1: a yellow entry raises the yellow count by one, a blue
            // entry leaves it as it was.
            EXPECT_EQ(p.state.intYellowSections, yellowBefore + !blue);
            EXPECT_EQ(p.state.intBlueSections, blue ? 1 : 0);
            for (const SectionCase& t : kSections)
                for (bool b : {false, true}) {
                    // In the blue run both flags of this section are expected, blue from the move
                    // and yellow from the earlier visit. In the yellow run only the yellow flag
                    // is, and other sections have none.
                    const bool want = (t.section == s.section) && (b == blue || (blue && !b));
                    EXPECT_EQ(p.state.Entered(t.section, b), want) << t.name << (b ? " blue" : " yellow");
                }
            // A second spot of the same section counts no new section.
            if (s.size > 2) {
                Enter(p, SpotName(s, 3), ball);
                EXPECT_EQ(p.state.intYellowSections, yellowBefore + !blue);
                EXPECT_EQ(p.state.intBlueSections, blue ? 1 : 0);
            }
        }
}

TEST(Scoring, YellowThroughThreeSpotsOf100TL) {
    Play p;
    p.Roll(1, 3);
    p.Click("Top1");
    p.Turn(4, 1, "100TL1");
    EXPECT_EQ(p.state.intScore, 100);
    EXPECT_EQ(p.state.txtScore, "100");
    EXPECT_EQ(p.state.intYellowSections, 1);
    p.Turn(6, 1, "100TL2");
    p.Turn(6, 1, "100TL3");
    EXPECT_EQ(p.state.intScore, 300);
    // Three spots are filled, but the section was entered only once, so the count stays at 1.
    EXPECT_EQ(p.state.intYellowSections, 1);
    EXPECT_EQ(p.state.intFilled100TL, 3);
    EXPECT_TRUE(p.state.blnYellow100TL);
    EXPECT_FALSE(p.state.blnBlue100TL);
    // Still a single space and not an empty string: no bonus was written, and no click on a dot
    // emptied the label.
    EXPECT_EQ(p.state.lblEnd, " ");
}

TEST(Scoring, BothSpotsOf500MLByOneBall) {
    // Neither ball finds the other colour in the section, so blue alone is paid the single bonus,
    // just as yellow is.
    struct Case { const char* ball; std::vector<const char*> path; int d1, d2; };
    const Case cases[] = {
        {"Yellow", {"Dot27", "500ML1", "500ML2"}, 4, 1},
        {"Blue", {"Dot27", "500ML1", "500ML2"}, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ball);
        Play p;
        p.Stand(c.path[0], c.ball);
        p.Turn(c.d1, c.d2, c.path[1]);
        EXPECT_EQ(p.state.intScore, 500);
        EXPECT_EQ(p.state.lblEnd, " ");
        p.Turn(c.d1, c.d2, c.path[2]);
        // 500 from the first spot, 500 from the second and the bonus of 500.
        EXPECT_EQ(p.state.intScore, 1500);
        EXPECT_EQ(p.state.lblEnd, "Score Bonus of 500");
        // The message stays through a move into a scoring spot and goes with the next dot click.
        p.Turn(6, 1, "Dot35");
        EXPECT_EQ(p.state.lblEnd, "");
    }
}

TEST(Scoring, AddToScoreWritesPlainDigits) {
    struct Case { int before, points; const char* text; };
    // The sums that reach 10000 and 11700 show that the text has no thousands separator, and the
    // last case that adding 0 leaves it unchanged.
    const Case cases[] = {{0, 100, "100"}, {0, 1000, "1000"}, {9900, 100, "10000"}, {11600, 100, "11700"},
                          {50, 0, "50"}};
    for (const Case& c : cases) {
        Play p;
        // A zero start skips SetScore, so those cases run on the score text of a new game.
        if (c.before) p.SetScore(c.before);
        GameTestAccess::AddToScore(p.game, static_cast<std::int16_t>(c.points));
        EXPECT_EQ(p.state.txtScore, c.text);
        EXPECT_EQ(p.state.intScore, c.before + c.points);
    }
}

} // namespace
} // namespace marvolt
