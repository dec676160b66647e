#include "game.h"


namespace marvolt {

Game::Game(Seams& seams) : seams_(seams) {
    const Board& board = Board::Get();
    for (SpotId id = 0; id < kSpots; ++id) {
        spotColour[id] = FreeColour(board.spot(id).kind);
        targetEnabled[id] = board.spot(id).kind == SpotKind::Top;
    }
    compassLines.fill(Palette::Black);
    compassLabels.fill(Palette::LightGrey);
    lblInstructions = kWelcome;
}

void Game::ClickTarget(SpotId spot) {
    if (spot < 0 || spot >= kSpots || !targetEnabled[spot]) return;
    const Spot& s = Board::Get().spot(spot);
    switch (s.kind) {
    case SpotKind::Top: ChooseStart(s.number - 1); break;
    case SpotKind::Dot: ClickDot(s.number); break;
    case SpotKind::Scoring: ClickScoringSpot(spot); break;
    case SpotKind::Bottom: ClickBottom(s.number); break;
    }
}

int Game::NumberOf(const std::string& caption) {
    // The captions the rules read hold plain decimal digits: the dice and the score.
    int n = 0;
    for (const char c : caption) {
        if (c < '0' || c > '9') break;
        n = 10 * n + (c - '0');
    }
    return n;
}

std::uint16_t Game::ThrownNumbers() const {
    const auto bit = [](int n) { return static_cast<std::uint16_t>(n >= 1 && n <= 12 ? 1u << n : 0u); };
    return bit(NumberOf(lblDie)) | bit(NumberOf(lblDie2)) | bit(NumberOf(lblTotal));
}

bool Game::Permits(Direction d) const {
    const auto [small, large] = kGroupNumbers[static_cast<int>(GroupOf(d))];
    return ThrownNumbers() & ((1u << small) | (1u << large));
}

bool Game::IsFree(SpotId spot) const {
    return spotColour[spot] == FreeColour(Board::Get().spot(spot).kind);
}

bool& Game::GroupFlag(DirectionGroup g) {
    switch (g) {
    case DirectionGroup::N: return blnNorth;
    case DirectionGroup::W: return blnWest;
    case DirectionGroup::E: return blnEast;
    case DirectionGroup::S: return blnSouth;
    case DirectionGroup::SW: return blnSouthWest;
    case DirectionGroup::SE: return blnSouthEast;
    }
    return blnNorth;
}

std::int16_t& Game::Filled(Section s) {
    switch (s) {
    case Section::S400TR: return intFilled400TR;
    case Section::S300TL: return intFilled300TL;
    case Section::S100MC: return intFilled100MC;
    case Section::S500ML: return intFilled500ML;
    case Section::S200BL: return intFilled200BL;
    default: return intFilled100TL;
    }
}

bool& Game::Entered(Section s, bool blue) {
    switch (s) {
    case Section::S400TR: return blue ? blnBlue400TR : blnYellow400TR;
    case Section::S300TL: return blue ? blnBlue300TL : blnYellow300TL;
    case Section::S100MC: return blue ? blnBlue100MC : blnYellow100MC;
    case Section::S500ML: return blue ? blnBlue500ML : blnYellow500ML;
    case Section::S200BL: return blue ? blnBlue200BL : blnYellow200BL;
    default: return blue ? blnBlue100TL : blnYellow100TL;
    }
}

} // namespace marvolt
