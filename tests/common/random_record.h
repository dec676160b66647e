#pragma once
// Random games for the coach's tests, played on the rules as the rules record them.
#include <random>
#include <vector>

#include "game/record.h"
#include "game/seams.h"

namespace marvolt::test {

// A random game played on the rules, as the rules record it. `astray` adds, now and
// then, inputs that change nothing: a roll at a choice, a click before a roll, a click
// on a spot not offered, and both after "Game over".
inline GameRecord RandomRecord(unsigned seed, bool astray = false) {
    std::mt19937 random(seed);
    SystemSeams seams;
    Game game(seams);
    GameRecord record;
    const auto die = [&] { return int(random() % 6) + 1; };
    while (!game.IsOver()) {
        if (astray && random() % 4 == 0) {
            if (game.state().cmdRollEnabled) record.ClickTarget(game, SpotId(random() % kSpots));
            else if (random() % 3 == 0) record.RollDiceWithFaces(game, die(), die());
            else if (random() % 2) record.ClickTarget(game, SpotId(random() % kSpots));
            else {
                // A spot that takes clicks but not this one: the rules refuse it with a beep.
                std::vector<SpotId> refusing;
                for (SpotId s = 0; s < kSpots; ++s)
                    if (game.state().targetEnabled[s] && !game.Offered(s)) refusing.push_back(s);
                if (!refusing.empty()) record.ClickTarget(game, refusing[random() % refusing.size()]);
            }
            continue;
        }
        if (game.state().cmdRollEnabled) {
            record.RollDiceWithFaces(game, die(), die());
        } else {
            const SpotList choices = game.Choices();
            record.ClickTarget(game, choices[int(random() % unsigned(choices.size()))]);
        }
    }
    if (astray) {
        record.RollDiceWithFaces(game, 3, 4);
        record.ClickTarget(game, SpotId(random() % kSpots));
    }
    return record;
}

} // namespace marvolt::test
