// Thousands of random games, seeded and reproducible: random dice, Roll presses and
// clicks on any spot, enabled or not, with the whole state checked after every event.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/invariants.h"
#include "forced_seams.h"
#include "play_helpers.h"
#include "turn_states.h"

namespace marvolt {
namespace {

using test::Event;
using test::TurnState;

constexpr int kGames = 3000;
constexpr int kMaxEvents = 20000;  // a game takes about a hundred; more means it cannot end
constexpr std::uint32_t kSeed = 20240611;

struct Totals {
    long long score = 0, events = 0, rollPresses = 0, endedAtBottom = 0, endedStuck = 0, endedOnStart = 0;
    bool operator==(const Totals&) const = default;
};

// One game from its start to "Game over", then a few more events that must change
// nothing of the game. Returns false (with a message) when something is wrong.
bool PlayOneGame(std::mt19937& rng, bool check, Totals& totals, std::string& failure) {
    test::ForcedSeams seams;
    Game game(seams);
    const GameState& g = game.state();
    std::uniform_int_distribution<int> die(1, 6), spot(0, kSpots - 1), percent(0, 99);
    std::array<SpotId, 2 * kSpots> enabled{};
    int afterTheEnd = 0;
    for (int event = 0; event < kMaxEvents; ++event) {
        // Roll when Roll is on, mostly; click an enabled target next to the ball, mostly,
        // else any enabled target, else any spot at all.
        int n = 0, near = 0;
        for (const Move& m : Board::Get().LinkedSpots(g.positionSpot))
            if (g.targetEnabled[m.to]) enabled[near++] = m.to;
        if (g.strPosition.empty() || g.strPosition == "BlueBall")
            for (int c = 0; c < kColumns; ++c)
                if (g.targetEnabled[SpotAt(0, c)]) enabled[near++] = SpotAt(0, c);
        n = near;
        for (SpotId id = 0; id < kSpots; ++id)
            if (g.targetEnabled[id]) enabled[n++] = id;
        const int roll = percent(rng);
        const bool pressRoll = g.cmdRollEnabled ? roll < 80 : roll < 5;
        std::optional<GameState> before;
        if (check) before.emplace(g);
        SpotId clicked = kNoSpot;
        if (pressRoll) {
            seams.Force(die(rng), die(rng));
            game.RollDice();
            ++totals.rollPresses;
        } else {
            const int which = percent(rng);
            if (near > 0 && which < 60) clicked = enabled[std::uniform_int_distribution<int>(0, near - 1)(rng)];
            else if (n > near && which < 85) clicked = enabled[std::uniform_int_distribution<int>(near, n - 1)(rng)];
            else clicked = spot(rng);
            game.ClickTarget(clicked);
        }
        ++totals.events;
        if (check) {
            const std::string problems = test::InvariantProblems(g, *before, pressRoll ? Event::Roll : Event::Click, clicked);
            if (!problems.empty()) {
                failure = problems + "after event " + std::to_string(event) + "\nbefore:\n" + Describe(*before) +
                          "what it changed:\n" + DescribeChanges(*before, g);
                return false;
            }
        }
        if (!game.IsOver()) continue;
        if (afterTheEnd == 0) {
            if (g.lblInstructions.find("Game over!") == std::string::npos) {
                failure = "Yes and No without \"Game over!\"\n" + Describe(g);
                return false;
            }
            totals.score += g.intScore;
            const SpotId at = Board::Get().FindSpot(g.strPosition);
            const SpotKind kind = Board::Get().spot(at).kind;
            ++(kind == SpotKind::Bottom ? totals.endedAtBottom
               : kind == SpotKind::Top  ? totals.endedOnStart
                                        : totals.endedStuck);
        }
        if (++afterTheEnd > 10) {
            if (g.lblEnd.empty()) {
                failure = "a click after the end took the rating away\n" + Describe(g);
                return false;
            }
            return true;
        }
    }
    failure = "no end after " + std::to_string(kMaxEvents) + " events\n" + Describe(g);
    return false;
}

Totals PlayGames(std::uint32_t seed, int games, bool check) {
    std::mt19937 rng(seed);
    Totals totals;
    for (int i = 0; i < games; ++i) {
        std::string failure;
        if (!PlayOneGame(rng, check, totals, failure)) {
            ADD_FAILURE() << "game " << i << " of seed " << seed << ":\n" << failure;
            break;
        }
    }
    return totals;
}

TEST(Soak, ThousandsOfRandomGamesKeepEveryInvariantAndEnd) {
    const Totals checked = PlayGames(kSeed, kGames, true);
    EXPECT_EQ(checked.endedAtBottom + checked.endedStuck + checked.endedOnStart, kGames);
    // Every way a game can end comes up.
    EXPECT_GT(checked.endedAtBottom, 0);
    EXPECT_GT(checked.endedStuck, 0);
    EXPECT_GT(checked.endedOnStart, 0);
    std::printf("soak: seed %u, %d games, total score %lld, %lld events, %lld roll presses; "
                "ended at the bottom %lld, stuck %lld, on the start circle %lld\n",
                kSeed, kGames, checked.score, checked.events, checked.rollPresses, checked.endedAtBottom,
                checked.endedStuck, checked.endedOnStart);

    // The rules' signature for this seed, as libstdc++'s distributions draw it: a change
    // to what any roll, click, move or score does shows here first.
    EXPECT_EQ(checked.score, 12212400);
    EXPECT_EQ(checked.events, 453127);
    EXPECT_EQ(checked.rollPresses, 158883);

    // The same seed plays the same games: the signature repeats without the checks too.
    const Totals again = PlayGames(kSeed, kGames, false);
    EXPECT_EQ(again.score, checked.score);
    EXPECT_EQ(again.events, checked.events);
    EXPECT_EQ(again, checked);
}

} // namespace
} // namespace marvolt
