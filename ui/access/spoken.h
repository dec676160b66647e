#pragma once
// What the main window says to a screen reader in words: the spots with their state,
// the dice, the compass, and what an action changed or why the game refused it.
// Everything is read from the game as it stands and from what the game says an input
// did; nothing here decides a rule.
#include <QString>

#include "game/game.h"

namespace marvolt {

// "Start circle 3", "Dot 23", "100 section top left, spot 3", "Bottom, 1000 points".
QString SpotName(SpotId spot);
// "100 section top left", "400 section top right".
QString SectionName(Section section);
// The spot's state: "yellow ball here", "offered, south-east, Page Down",
// "offered, key 3", "visited by the blue ball" or "free".
QString SpotState(const Game& game, SpotId spot);
// Name and state, as flat review reads it: "Dot 23, offered, south-east, Page Down".
QString SpotLabel(const Game& game, SpotId spot);
// "Die 1 shows 4".
QString DieName(const Game& game, int box);
// "permits north, east and south-east", "permits no direction", "hidden by the wizard".
QString CompassState(const Game& game);

// After a roll: the dice and their total, the directions, the message, the offer.
QString RollSaid(const Game& game);
// After an accepted start choice or move, as the game told it: where the ball went,
// the points, the messages.
QString MoveSaid(const Game& game, const Outcome& outcome);
// Why a click the game refused or ignored did nothing, as the game told it;
// `direction` is the way a key pointed, or null for a click or a digit.
QString RefusalSaid(const Outcome& outcome, const Direction* direction);
// Why Enter or Space did not roll, as the game told it.
QString RollRefusalSaid(const Outcome& outcome);

} // namespace marvolt
