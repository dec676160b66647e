#pragma once
// A game's record: the player's inputs and what each did, in order. It is a plain
// value (copied, compared, written out), and it plays again: the same inputs on a
// new game, the rolls with the faces they showed, pass through the same states and
// give the same outcomes.
#include <cstdint>
#include <vector>

#include "game.h"

namespace marvolt {

// One of the player's inputs: a roll, with the faces it showed (0 and 0 for a roll
// that Roll did not take), or a click on a spot.
struct Input {
    enum class Kind : std::uint8_t { Roll, Click };
    Kind kind = Kind::Roll;
    std::uint8_t die1 = 0, die2 = 0;  // Roll
    SpotId spot = kNoSpot;            // Click

    static Input Roll(int die1, int die2) {
        return {Kind::Roll, static_cast<std::uint8_t>(die1), static_cast<std::uint8_t>(die2), kNoSpot};
    }
    static Input Click(SpotId spot) { return {Kind::Click, 0, 0, spot}; }
    bool operator==(const Input&) const = default;
};

// Plays an input on a game: a roll without its frames, with the faces given.
Outcome Play(Game& game, const Input& input);

struct GameRecord {
    struct Event {
        Input input;
        Outcome outcome;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;

    // The animated roll, the frame-free roll and the click, each played on the game
    // and recorded with what it did.
    Outcome RollDice(Game& game);
    Outcome RollDiceWithFaces(Game& game, int die1, int die2);
    Outcome ClickTarget(Game& game, SpotId spot);
    void Add(const Input& input, const Outcome& outcome) { events.push_back({input, outcome}); }

    bool operator==(const GameRecord&) const = default;
};

} // namespace marvolt
