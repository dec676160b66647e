// The compact rules played in lockstep with the game's own over thousands of seeded
// games: after every roll and every click both hold the same game, and both offer
// the same choices.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "game/forced_seams.h"
#include "game/game.h"
#include "hint/compact_game.h"

namespace marvolt::hint {
namespace {

using test::ForcedSeams;

// Used for the failure messages below, where both sides are printed in one form so that the
// differing field can be found by eye.
std::string Describe(const CompactGame& g) {
    std::ostringstream out;
    // The casts make the phase and the small counts print as numbers; a char-sized integer would
    // otherwise be written as a character.
    out << "phase " << int(g.phase) << " position " << g.position << " blue " << g.blue << " score " << g.score
        << " dice " << int(g.die1) << ',' << int(g.die2) << " ways " << int(g.ways) << " sections "
        << int(g.yellowSections) << '/' << int(g.blueSections) << " filled";
    for (const auto f : g.filled) out << ' ' << int(f);
    out << " colours ";
    for (const Ball b : g.colour) out << int(b);
    return out.str();
}

// Joins the names in list order, so comparing two such strings checks the members, their order and
// their number at once, even between the two list types. An empty list gives an empty string.
std::string Describe(const ChoiceList& list) {
    std::string out;
    for (const SpotId s : list) out += std::string(Board::Get().spot(s).name) + ' ';
    return out;
}

std::string Describe(const SpotList& list) {
    std::string out;
    for (const SpotId s : list) out += std::string(Board::Get().spot(s).name) + ' ';
    return out;
}

TEST(CompactGame, PlaysInLockstepWithTheGameOverThousandsOfSeededGames) {
    constexpr int kGames = 5000;
    // Dice and clicks all draw from this one fixed seed, so a failure comes back at the same game
    // and event.
    std::mt19937 random(20261220);
    int endedOnBottom = 0, endedStuck = 0, refusedDoubles = 0;
    for (int game = 0; game < kGames; ++game) {
        ForcedSeams seams;
        Game engine(seams);
        CompactGame compact;
        ASSERT_EQ(CompactGame::From(engine.state()), compact) << "a new game";
        for (int event = 0; !engine.IsOver(); ++event) {
            // A bound on the inputs turns a game that cannot end into a failure instead of a hang.
            ASSERT_LT(event, 5000) << "game " << game << " never ends";
            const SpotList offered = engine.Choices();
            const ChoiceList choices = compact.Choices();
            ASSERT_EQ(Describe(offered), Describe(choices)) << "game " << game << " event " << event;
            std::string what;
            if (engine.state().cmdRollEnabled) {
                ASSERT_TRUE(offered.empty());
                // The remainder is 0 to 5, so a draw of 17 gives 5 and a die of 6.
                const int d1 = int(random() % 6) + 1, d2 = int(random() % 6) + 1;
                // Read before the roll, which may change the phase: a double counts as refused
                // when the phase is still the blue start afterwards.
                const bool blueStart = compact.phase == Phase::BlueStartRoll;
                engine.RollDiceWithFaces(d1, d2);
                compact.Roll(d1, d2);
                refusedDoubles += blueStart && compact.phase == Phase::BlueStartRoll;
                what = "roll " + std::to_string(d1) + ' ' + std::to_string(d2);
            } else {
                ASSERT_FALSE(offered.empty()) << "game " << game << " waits for a click that nothing accepts";
                // The assertion above also keeps this remainder from dividing by zero.
                const SpotId spot = offered[int(random() % unsigned(offered.size()))];
                engine.ClickTarget(spot);
                compact.Choose(spot);
                what = "click " + std::string(Board::Get().spot(spot).name);
                if (compact.phase == Phase::Over) {
                    (Board::Get().spot(spot).kind == SpotKind::Bottom ? endedOnBottom : endedStuck)++;
                }
            }
            // Converted afresh after each input, so a difference shows at the event that caused
            // it.
            const CompactGame expected = CompactGame::From(engine.state());
            ASSERT_EQ(expected, compact) << "game " << game << " event " << event << ", " << what
                                         << "\n game:    " << Describe(expected) << "\n compact: " << Describe(compact);
        }
        // The seams are new for each game, so the count covers this game alone.
        ASSERT_EQ(seams.beeps, 0) << "a choice was refused";
        ASSERT_EQ(compact.score, engine.state().intScore);
    }
    // The games reached the rarer ends too: a refused blue double, a blue ball stuck.
    EXPECT_GT(refusedDoubles, 0);
    EXPECT_GT(endedStuck, 0);
    EXPECT_GT(endedOnBottom, 0);
}

} // namespace
} // namespace marvolt::hint
