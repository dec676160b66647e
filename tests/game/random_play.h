#pragma once
// Seeded random play without die frames: what the tests that sweep over many
// positions of real games start from.
#include <random>
#include <vector>

#include "forced_seams.h"
#include "game/game.h"

namespace marvolt::test {

// A random player's next event: Roll, mostly, when it is enabled; else a click on
// one of the choices, mostly, or on any spot at all, so that refusals come up too.
struct RandomEvent {
    bool roll = false;
    int die1 = 0, die2 = 0;
    SpotId spot = kNoSpot;
};

inline RandomEvent NextRandomEvent(const Game& game, std::mt19937& rng) {
    std::uniform_int_distribution<int> die(1, 6), spot(0, kSpots - 1), percent(0, 99);
    RandomEvent e;
    const int p = percent(rng);
    if (game.state().cmdRollEnabled && p < 85) {
        e.roll = true;
        e.die1 = die(rng);
        e.die2 = die(rng);
        return e;
    }
    const SpotList choices = game.Choices();
    if (!choices.empty() && p < 95) e.spot = choices[std::uniform_int_distribution<int>(0, choices.size() - 1)(rng)];
    else e.spot = spot(rng);
    return e;
}

// Every state met in `games` seeded random games, from a new game to the end, each
// before an event.
inline std::vector<GameState> StatesOfRandomGames(std::uint32_t seed, int games) {
    std::mt19937 rng(seed);
    std::vector<GameState> states;
    for (int i = 0; i < games; ++i) {
        ForcedSeams seams;
        Game game(seams);
        for (int event = 0; event < 5000 && !game.IsOver(); ++event) {
            states.push_back(game.state());
            const RandomEvent e = NextRandomEvent(game, rng);
            if (e.roll) game.RollDiceWithFaces(e.die1, e.die2);
            else game.ClickTarget(e.spot);
        }
        states.push_back(game.state());
    }
    return states;
}

} // namespace marvolt::test
