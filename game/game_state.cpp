#include "game_state.h"

#include <charconv>

#include "neighbours.h"

namespace marvolt {

namespace {

// The directions that a roll's numbers permit: both of a group's numbers permit its directions.
Ways PermittedWays(std::uint16_t thrown) {
    unsigned groups = 0;
    for (int g = 0; g < kGroups; ++g) {
        const unsigned numbers = 1u << kGroupNumbers[g].small | 1u << kGroupNumbers[g].large;
        groups |= static_cast<unsigned>((thrown & numbers) != 0) << g;
    }
    return kGroupWays[groups];
}

// The directions that each number from 0 to 12 permits on its own.
constexpr auto kPermittedBy = [] {
    std::array<Ways, 13> ways{};
    for (int g = 0; g < kGroups; ++g) {
        ways[kGroupNumbers[g].small] = kGroupWays[1u << g];
        ways[kGroupNumbers[g].large] = kGroupWays[1u << g];
    }
    return ways;
}();

// The free colours around each spot, read once.
const auto kFreeAround = [] {
    std::array<std::uint64_t, kSpots> around{};
    for (SpotId s = 0; s < kSpots; ++s) around[s] = Around::Read(kFreeColours, s);
    return around;
}();

} // namespace

int GameState::NumberOf(std::string_view caption) {
    // The captions the rules read hold plain decimal digits: the dice and the score.
    unsigned n = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), n);
    return static_cast<int>(n);
}

void GameState::WriteDiceCaptions(int die1, int die2) {
    // What each of the 36 throws writes, worked out once: the three captions in plain
    // decimal digits, and the numbers they say.
    struct Throw {
        FixedText<3> die1, die2, total;
        DiceNumbers numbers;
    };
    static constexpr auto kThrows = [] {
        const auto caption = [](int n) {
            const char digits[2] = {n < 10 ? char('0' + n) : '1', char('0' + n % 10)};
            return FixedText<3>(std::string_view(digits, n < 10 ? 1 : 2));
        };
        std::array<Throw, 36> throws{};
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2) {
                const int total = d1 + d2;
                const auto thrown = static_cast<std::uint16_t>(1u << d1 | 1u << d2 | 1u << total);
                const auto permits = static_cast<Ways>(kPermittedBy[d1] | kPermittedBy[d2] | kPermittedBy[total]);
                throws[6 * (d1 - 1) + d2 - 1] = {caption(d1), caption(d2), caption(total),
                                                 {static_cast<std::int8_t>(d1), static_cast<std::int8_t>(d2),
                                                  static_cast<std::int8_t>(total), thrown, permits}};
            }
        return throws;
    }();
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return;
    const Throw& t = kThrows[6 * (die1 - 1) + die2 - 1];
    lblDie = t.die1;
    lblDie2 = t.die2;
    lblTotal = t.total;
    diceNumbers = t.numbers;
}

void GameState::ReadDiceCaptions() {
    const auto bit = [](int n) { return static_cast<std::uint16_t>(n >= 1 && n <= 12 ? 1u << n : 0u); };
    const int die1 = NumberOf(lblDie), die2 = NumberOf(lblDie2), total = NumberOf(lblTotal);
    // Captions of more than two digits never occur; they read as no number thrown.
    const auto small = [](int n) { return static_cast<std::int8_t>(n < 100 ? n : 0); };
    const auto thrown = static_cast<std::uint16_t>(bit(die1) | bit(die2) | bit(total));
    diceNumbers = {small(die1), small(die2), small(total), thrown, PermittedWays(thrown)};
}

bool GameState::Permits(Direction d) const { return diceNumbers.permits & WayOf(d); }

Ways GameState::FreeWays(SpotId spot) const {
    return Around::ZeroWays(Around::Read(spotColour, spot) ^ kFreeAround[spot]) & Board::Get().WaysOut(spot);
}

std::uint8_t GameState::FlagGroups() const {
    const auto bit = [](bool flag, DirectionGroup g) { return static_cast<unsigned>(flag) << static_cast<int>(g); };
    return static_cast<std::uint8_t>(bit(blnNorth, DirectionGroup::N) | bit(blnWest, DirectionGroup::W) |
                                     bit(blnEast, DirectionGroup::E) | bit(blnSouth, DirectionGroup::S) |
                                     bit(blnSouthWest, DirectionGroup::SW) | bit(blnSouthEast, DirectionGroup::SE));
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
