/*
 * Plays inputs on a game and logs each with the outcome the game returned, refused and ignored
 * ones included.
 */
#include "record.h"

namespace marvolt {

Outcome Play(Game& game, const Input& input) {
    return input.kind == Input::Kind::Roll ? game.RollDiceWithFaces(input.die1, input.die2)
                                           : game.ClickTarget(input.spot);
}

Outcome GameRecord::RollDice(Game& game) {
    const Outcome outcome = game.RollDice();
    // The game draws these faces itself, so they are read back from the outcome; an ignored roll
    // leaves them 0 and 0.
    Add(Input::Roll(outcome.die1, outcome.die2), outcome);
    return outcome;
}

Outcome GameRecord::RollDiceWithFaces(Game& game, int die1, int die2) {
    const Outcome outcome = game.RollDiceWithFaces(die1, die2);
    Add(Input::Roll(die1, die2), outcome);
    return outcome;
}

Outcome GameRecord::ClickTarget(Game& game, SpotId spot) {
    const Outcome outcome = game.ClickTarget(spot);
    Add(Input::Click(spot), outcome);
    return outcome;
}

} // namespace marvolt
