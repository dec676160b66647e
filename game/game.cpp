#include "game.h"

#include <cstring>

#include "neighbours.h"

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

// The tests of the click events and of the move, asked without acting: every spot
// alike and no branch per spot, since which ones pass is as random as the dice.

unsigned Game::AcceptedStarts() const {
    // Only a die counts, never the total; a die reads 1 to 6, or 0 before the first roll.
    const auto shows = [](int die) { return die >= 1 && die <= kColumns ? 1u << (die - 1) : 0u; };
    const unsigned shown = shows(diceNumbers.die1) | shows(diceNumbers.die2);
    // The top row (spots 0 to 5) read a word at a time: a circle takes a start while
    // its target is on and it is not yellow.
    std::uint64_t targets, colours;
    std::memcpy(&targets, targetEnabled.data(), 8);
    std::memcpy(&colours, spotColour.data(), 8);
    const std::uint64_t closed =
        Around::ZeroBytes(targets) | Around::ZeroBytes(colours ^ Around::All(static_cast<std::uint8_t>(Palette::Yellow)));
    return Around::ByteBits(~closed & Around::All(1)) & shown;
}

Ways Game::AcceptedWays() const {
    const Board& board = Board::Get();
    const SpotId at = positionSpot;
    const Ways out = board.WaysOut(at);
    const Ways off = Around::ZeroWays(Around::Read(targetEnabled, at));
    const Ways yellow = Around::ZeroWays(Around::Read(spotColour, at) ^ Around::All(static_cast<std::uint8_t>(Palette::Yellow)));
    // A bottom spot refuses only yellow; any other spot refuses once it is visited.
    const Ways toBottom = at >= SpotAt(kRows - 2, 0) ? out & kSouthWays : 0;
    const Ways enterable = FreeWays(at) | (toBottom & ~yellow);
    return static_cast<Ways>(out & ~off & enterable & diceNumbers.permits);
}

void Game::SwitchOnTargets(SpotId at, Ways ways) { Around::Write(targetEnabled, at, ways, true); }

void Game::SwitchOffTargets(SpotId at, Ways ways) { Around::Write(targetEnabled, at, ways, false); }

bool Game::Offered(SpotId spot) const {
    if (spot < 0 || spot >= kSpots) return false;
    if (spot < kColumns) return AcceptedStarts() >> spot & 1u;
    const Move* link = Board::Get().FindLink(positionSpot, spot);
    return link && (AcceptedWays() & WayOf(link->direction));
}

SpotList Game::Choices() const {
    // Only a top circle or a spot linked from the position can take a click. Every
    // candidate is written to the next slot and counted only if it is accepted, which
    // takes at most kCapacity slots.
    SpotList choices;
    int count = 0;
    const auto add = [&](SpotId spot, unsigned accepted) {
        choices.spots_[count] = spot;
        count += static_cast<int>(accepted & 1u);
    };
    if (const unsigned starts = AcceptedStarts())
        for (SpotId circle = 0; circle < kColumns; ++circle) add(circle, starts >> circle);
    if (positionSpot >= 0 && positionSpot < kSpots) {
        const Ways ways = AcceptedWays();
        for (int d = 0; d < kDirections; ++d) add(Board::Get().Toward(positionSpot, d), ways >> d);  // in board order
    }
    choices.count_ = count;
    return choices;
}

} // namespace marvolt
