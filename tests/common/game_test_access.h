#pragma once
// The tests' one way past the protocol: the state to set a position up directly,
// and the rules' own steps, called one at a time.
#include <string_view>

#include "game/game.h"

namespace marvolt {

class GameTestAccess {
public:
    static GameState& State(Game& g) { return g; }

    // strPosition set as the rules set it, with its spot beside it; "" and "BlueBall" name none.
    static void SetPosition(Game& g, std::string_view name) {
        g.strPosition = name;
        g.positionSpot = Board::Get().FindSpot(name);
    }

    static int RollDie(Game& g, int box) { return g.RollDie(box); }
    static void Pause(Game& g, float seconds) { g.Pause(seconds); }
    static void OfferMoves(Game& g) { g.OfferMoves(); }
    static void AddToScore(Game& g, std::int16_t points) { g.AddToScore(points); }
    static void YellowBallDone(Game& g) { g.YellowBallDone(); }
    static void GameOver(Game& g) { g.GameOver(); }
};

} // namespace marvolt
