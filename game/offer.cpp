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
    const auto moves = board.LinkedSpots(at);
    const unsigned flags = FlagGroups();  // the six flags, read once
    const auto flagged = [flags](const Move& m) { return flags >> static_cast<int>(GroupOf(m.direction)) & 1u; };

    if (strPosition == "Top1" || strPosition == "Top6") {
        // Both targets go on together when either is reachable.
        bool reachable = false;
        for (const Move& m : moves)
            if (flagged(m) && IsFree(m.to)) reachable = true;
        if (!reachable) {
            ShowNoMoves();
            return;
        }
        for (const Move& m : moves) targetEnabled[m.to] = true;
        return;
    }

    // The N group offers all of its spots, visited ones included, when any is free.
    if (blnNorth) {
        bool anyFree = false;
        for (const Move& m : moves)
            if (GroupOf(m.direction) == DirectionGroup::N && IsFree(m.to)) anyFree = true;
        if (anyFree) {
            blnMoveFound = true;
            for (const Move& m : moves)
                if (GroupOf(m.direction) == DirectionGroup::N) targetEnabled[m.to] = true;
        }
    }
    for (const Move& m : moves) {
        const DirectionGroup g = GroupOf(m.direction);
        if (g != DirectionGroup::N && flagged(m) && IsFree(m.to)) {
            targetEnabled[m.to] = true;
            blnMoveFound = true;
        }
    }
    if (!blnMoveFound) ShowNoMoves();
}

void Game::ShowNoMoves() {
    cmdRollEnabled = true;
    lblInstructions = "Sorry no moves are possible, please roll again.";
}

void Game::ClearTargets() {
    blnNorth = blnWest = blnEast = blnSouth = blnSouthWest = blnSouthEast = false;
    for (const Move& m : Board::Get().LinkedSpots(positionSpot)) targetEnabled[m.to] = false;
}

} // namespace marvolt
