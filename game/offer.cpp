// After a roll, make clickable exactly the spots the ball may move to; after a
// start or a move, make the spots around the ball unclickable again.
#include "game.h"

namespace marvolt {

void Game::OfferMoves() {
    const Board& board = Board::Get();
    if (strPosition.empty()) return;  // the yellow start roll: the top targets are still on
    if (strPosition == "BlueBall") {
        for (int c = 0; c < kColumns; ++c) targetEnabled[SpotAt(0, c)] = true;
        return;
    }
    const SpotId at = positionSpot;
    if (at == kNoSpot || board.spot(at).kind == SpotKind::Bottom) return;
    // The ways out, those to a free spot, and those of a group whose flag is set.
    const Ways out = board.WaysOut(at), free = FreeWays(at), flagged = kGroupWays[FlagGroups()];

    if (strPosition == "Top1" || strPosition == "Top6") {
        // Both targets go on together when either is reachable.
        if (!(flagged & free)) {
            ShowNoMoves();
            return;
        }
        SwitchOnTargets(at, out);
        return;
    }

    // The N group offers all of its spots, visited ones included, when any is free.
    const bool north = blnNorth && (free & kNorthWays);
    const Ways offer = (flagged & free & ~kNorthWays) | (north ? out & kNorthWays : 0);
    if (offer) blnMoveFound = true;
    SwitchOnTargets(at, offer);
    if (!blnMoveFound) ShowNoMoves();
}

void Game::ShowNoMoves() {
    outcome_.noMoves = true;
    cmdRollEnabled = true;
    lblInstructions = "Sorry no moves are possible, please roll again.";
    instructionsMessage = {MessageId::NoMoves, {}};
}

void Game::ClearTargets() {
    blnNorth = blnWest = blnEast = blnSouth = blnSouthWest = blnSouthEast = false;
    if (positionSpot >= 0 && positionSpot < kSpots) SwitchOffTargets(positionSpot, Board::Get().WaysOut(positionSpot));
}

} // namespace marvolt
