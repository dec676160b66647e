#include "game.h"

namespace marvolt {

Game::Game(Seams& seams, const GameState& start) : GameState(start), seams_(seams) {}

Outcome Game::ClickTarget(SpotId spot) {
    outcome_ = {};
    outcome_.blue = strBall == "Blue";
    outcome_.from = positionSpot;
    outcome_.to = spot;
    if (spot < 0 || spot >= kSpots || !targetEnabled[spot]) {
        outcome_.refusal = WhyOff(spot);
        if (const Move* link = Board::Get().FindLink(positionSpot, spot)) NoteWay(*link);
        return outcome_;
    }
    const Spot& s = Board::Get().spot(spot);
    switch (s.kind) {
    case SpotKind::Top: ChooseStart(s.number - 1); break;
    case SpotKind::Dot: ClickDot(spot); break;
    case SpotKind::Scoring: ClickScoringSpot(spot); break;
    case SpotKind::Bottom: ClickBottom(spot); break;
    }
    return outcome_;
}

void Game::NoteWay(const Move& link) {
    outcome_.direction = link.direction;
    outcome_.numbers = kGroupNumbers[static_cast<int>(GroupOf(link.direction))];
}

void Game::Refuse(Refusal reason) {
    outcome_.kind = Outcome::Kind::Refused;
    outcome_.refusal = reason;
    seams_.Beep();
}

Refusal Game::WhyOff(SpotId spot) const {
    if (IsOver()) return Refusal::GameOver;
    if (spot < 0 || spot >= kSpots) return Refusal::NoSpot;
    if (cmdRollEnabled) return Refusal::RollFirst;
    if (!IsFree(spot)) return Refusal::Visited;
    const Spot& s = Board::Get().spot(spot);
    const int die1 = diceNumbers.die1, die2 = diceNumbers.die2;
    if (s.kind == SpotKind::Top)
        return positionSpot == kNoSpot && die1 != s.number && die2 != s.number ? Refusal::NoDieShows
                                                                               : Refusal::NotOffered;
    if (positionSpot == kNoSpot) return Refusal::NotOffered;
    const Move* link = Board::Get().FindLink(positionSpot, spot);
    if (!link) return Refusal::NoLink;
    return Permits(link->direction) ? Refusal::NotOffered : Refusal::NotPermitted;
}

namespace {
// What strPosition says for each spot, and after the last one between the balls, made
// once: a move copies a text of one size instead of measuring a name.
const auto kPositionTexts = [] {
    std::array<FixedText<15>, kSpots + 1> texts{};
    for (SpotId spot = 0; spot < kSpots; ++spot) texts[spot] = Board::Get().spot(spot).name;
    texts[kSpots] = "BlueBall";
    return texts;
}();
} // namespace

void Game::SetPosition(SpotId spot) {
    positionSpot = spot;
    strPosition = kPositionTexts[spot == kNoSpot ? kSpots : spot];
}

// The tests of the click events and of the move, asked without acting.

unsigned Game::AcceptedStarts() const {
    // A circle takes a start while its target is on, it is not yellow and a die (never
    // the total) shows its number; a die reads 0 before the first roll.
    unsigned starts = 0;
    for (int c = 0; c < kColumns; ++c) {
        const SpotId circle = SpotAt(0, c);
        const bool shown = diceNumbers.die1 == c + 1 || diceNumbers.die2 == c + 1;
        starts |= unsigned{targetEnabled[circle] && spotColour[circle] != Palette::Yellow && shown} << c;
    }
    return starts;
}

Ways Game::AcceptedWays() const {
    const Board& board = Board::Get();
    const SpotId at = positionSpot;
    // All eight asked alike, as in FreeWays, then those out of the spot the throw permits kept.
    unsigned ways = 0;
    for (int d = 0; d < kDirections; ++d) {
        const SpotId to = board.Toward(at, d);
        // A bottom spot refuses only yellow; any other spot refuses once it is visited.
        const bool bottom = to >= SpotAt(kRows - 1, 0);
        const bool enterable = bottom ? spotColour[to] != Palette::Yellow : IsFree(to);
        ways |= unsigned{targetEnabled[to] && enterable} << d;
    }
    return static_cast<Ways>(ways & board.WaysOut(at) & diceNumbers.permits);
}

void Game::SwitchOnTargets(SpotId at, Ways ways) { SetTargets(at, ways, true); }

void Game::SwitchOffTargets(SpotId at, Ways ways) { SetTargets(at, ways, false); }

void Game::SetTargets(SpotId at, Ways ways, bool on) {
    // All eight alike: a way left alone keeps its target (a way that does not exist
    // leads back to the spot itself, which it leaves as it is).
    const Board& board = Board::Get();
    ways &= board.WaysOut(at);
    for (int d = 0; d < kDirections; ++d) {
        bool& target = targetEnabled[board.Toward(at, d)];
        target = ways >> d & 1u ? on : target;
    }
}

bool Game::Offered(SpotId spot) const {
    if (spot < 0 || spot >= kSpots) return false;
    if (spot < kColumns) return AcceptedStarts() >> spot & 1u;
    const Move* link = Board::Get().FindLink(positionSpot, spot);
    return link && (AcceptedWays() & WayOf(link->direction));
}

SpotList Game::Choices() const {
    // Only a top circle or a spot linked from the position can take a click: at most
    // kColumns + kDirections candidates, each written and kept if it is accepted.
    SpotList choices;
    const unsigned starts = AcceptedStarts();
    for (SpotId circle = 0; circle < kColumns; ++circle) choices.push_back_if(circle, starts >> circle & 1u);
    if (positionSpot >= 0 && positionSpot < kSpots) {
        const Ways ways = AcceptedWays();
        for (int d = 0; d < kDirections; ++d)  // NW to SE: board order
            choices.push_back_if(Board::Get().Toward(positionSpot, d), ways >> d & 1u);
    }
    return choices;
}

} // namespace marvolt
