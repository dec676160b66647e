#include "game.h"

namespace marvolt {

Game::Game(Seams& seams, const GameState& start) : GameState(start), seams_(seams) {}

void Game::ClickTarget(SpotId spot) {
    if (spot < 0 || spot >= kSpots || !targetEnabled[spot]) return;
    const Spot& s = Board::Get().spot(spot);
    switch (s.kind) {
    case SpotKind::Top: ChooseStart(s.number - 1); break;
    case SpotKind::Dot: ClickDot(spot); break;
    case SpotKind::Scoring: ClickScoringSpot(spot); break;
    case SpotKind::Bottom: ClickBottom(spot); break;
    }
}

void Game::SetPosition(SpotId spot) {
    positionSpot = spot;
    strPosition = spot == kNoSpot ? "BlueBall" : Board::Get().spot(spot).name;
}

bool Game::Offered(SpotId spot) const {
    // The tests of the click events and of the move, asked without acting.
    if (spot < 0 || spot >= kSpots || !targetEnabled[spot]) return false;
    const Spot& s = Board::Get().spot(spot);
    if (s.kind == SpotKind::Top) {
        const int number = s.number;
        return spotColour[spot] != Palette::Yellow &&
               (NumberOf(lblDie) == number || NumberOf(lblDie2) == number);
    }
    const bool refused = s.kind == SpotKind::Bottom ? spotColour[spot] == Palette::Yellow : !IsFree(spot);
    if (refused) return false;
    const Move* link = Board::Get().FindLink(positionSpot, spot);
    return link && Permits(link->direction);
}

SpotList Game::Choices() const {
    // Only a top circle or a spot linked from the position can take a click.
    SpotList choices;
    for (int c = 0; c < kColumns; ++c)
        if (Offered(SpotAt(0, c))) choices.push_back(SpotAt(0, c));
    for (const Move& m : Board::Get().LinkedSpots(positionSpot))  // in board order
        if (Offered(m.to)) choices.push_back(m.to);
    return choices;
}

} // namespace marvolt
