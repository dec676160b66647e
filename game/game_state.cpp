#include "game_state.h"

#include <charconv>

namespace marvolt {

std::array<Palette, kSpots> FreeColours() {
    static const std::array<Palette, kSpots> colours = [] {
        std::array<Palette, kSpots> c{};
        for (SpotId id = 0; id < kSpots; ++id) c[id] = FreeColour(Board::Get().spot(id).kind);
        return c;
    }();
    return colours;
}

std::array<bool, kSpots> StartTargets() {
    std::array<bool, kSpots> on{};
    for (int c = 0; c < kColumns; ++c) on[SpotAt(0, c)] = true;
    return on;
}

int GameState::NumberOf(std::string_view caption) {
    // The captions the rules read hold plain decimal digits: the dice and the score.
    unsigned n = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), n);
    return static_cast<int>(n);
}

void GameState::ReadDiceCaptions() {
    const auto bit = [](int n) { return static_cast<std::uint16_t>(n >= 1 && n <= 12 ? 1u << n : 0u); };
    const int die1 = NumberOf(lblDie), die2 = NumberOf(lblDie2), total = NumberOf(lblTotal);
    // Captions of more than two digits never occur; they read as no number thrown.
    const auto small = [](int n) { return static_cast<std::int8_t>(n < 100 ? n : 0); };
    diceNumbers = {small(die1), small(die2), small(total), static_cast<std::uint16_t>(bit(die1) | bit(die2) | bit(total))};
}

bool GameState::Permits(Direction d) const {
    // The two numbers of each direction group, as bits.
    static constexpr auto kMasks = [] {
        std::array<std::uint16_t, kGroups> masks{};
        for (int g = 0; g < kGroups; ++g)
            masks[g] = static_cast<std::uint16_t>(1u << kGroupNumbers[g].small | 1u << kGroupNumbers[g].large);
        return masks;
    }();
    return diceNumbers.thrown & kMasks[static_cast<int>(GroupOf(d))];
}

bool GameState::IsFree(SpotId spot) const {
    return spotColour[spot] == FreeColour(Board::Get().spot(spot).kind);
}

bool& GameState::GroupFlag(DirectionGroup g) {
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

std::int16_t& GameState::Filled(Section s) {
    switch (s) {
    case Section::S400TR: return intFilled400TR;
    case Section::S300TL: return intFilled300TL;
    case Section::S100MC: return intFilled100MC;
    case Section::S500ML: return intFilled500ML;
    case Section::S200BL: return intFilled200BL;
    default: return intFilled100TL;
    }
}

bool& GameState::Entered(Section s, bool blue) {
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
