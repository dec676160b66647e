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

// The tests of the click events and of the move, asked without acting.

bool Game::StartAccepted(SpotId circle) const {
    const int number = circle + 1;  // the top row is spots 0 to 5
    return targetEnabled[circle] && spotColour[circle] != Palette::Yellow &&
           (diceNumbers.die1 == number || diceNumbers.die2 == number);
}

bool Game::MoveAccepted(const Move& move) const {
    const SpotId to = move.to;
    if (!targetEnabled[to]) return false;
    const bool bottom = to >= SpotAt(kRows - 1, 0);
    const bool refused = bottom ? spotColour[to] == Palette::Yellow : !IsFree(to);
    return !refused && Permits(move.direction);
}

bool Game::Offered(SpotId spot) const {
    if (spot < 0 || spot >= kSpots) return false;
    if (spot < kColumns) return StartAccepted(spot);
    const Move* link = Board::Get().FindLink(positionSpot, spot);
    return link && MoveAccepted(*link);
}

SpotList Game::Choices() const {
    // Only a top circle or a spot linked from the position can take a click.
    SpotList choices;
    for (SpotId circle = 0; circle < kColumns; ++circle)
        if (StartAccepted(circle)) choices.push_back(circle);
    for (const Move& m : Board::Get().LinkedSpots(positionSpot))  // in board order
        if (MoveAccepted(m)) choices.push_back(m.to);
    return choices;
}

} // namespace marvolt
