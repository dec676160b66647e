/*
 * Turns the plain variables of a game state into the answers the rules ask for, and writes the one
 * group of fields that must change together, the dice. A throw is stored as captions and as
 * numbers in one step, and the questions about permitted directions then read the numbers, not the
 * text. Free ways are worked out from the spot colours on each call. Flags and counters that are
 * separate named members are reached through tables of member pointers indexed by enum value.
 */
#include "game_state.h"

#include <charconv>

namespace marvolt {

// The order of the tests matters: a finished game is Over whatever the other variables hold, and
// cmdRollEnabled decides only once strPosition names a spot.
Phase GameState::TurnPhase() const {
    if (cmdYesVisible) return Phase::Over;
    if (strPosition.empty()) return blnYellowStart ? Phase::YellowStartRoll : Phase::YellowStartChoice;
    if (strPosition == "BlueBall") return blnBlueStart ? Phase::BlueStartRoll : Phase::BlueStartChoice;
    return cmdRollEnabled ? Phase::MoveRoll : Phase::MoveChoice;
}

int GameState::NumberOf(std::string_view caption) {
    // The captions the rules read hold plain decimal digits: the dice and the score.
    unsigned n = 0;
    // Leading zeros are harmless, so "00420" gives 420. Text that does not start with a digit, or
    // a number too large for n, leaves n at 0.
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
            // n runs from 1 to 12, so a tens digit can only be 1: 12 gives "12", while 7 puts '7'
            // first and the view takes just that one character.
            const char digits[2] = {n < 10 ? char('0' + n) : '1', char('0' + n % 10)};
            return FixedText<3>(std::string_view(digits, n < 10 ? 1 : 2));
        };
        std::array<Throw, 36> throws{};
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2) {
                const int total = d1 + d2;
                const auto thrown = static_cast<std::uint16_t>(ThrownNumbers(d1, d2));
                const Ways permits = PermittedWays(d1, d2);
                // Row by die 1, column by die 2: a throw of 3 and 5 lands at 6 * 2 + 5 - 1 = 16,
                // the same index the lookup below uses.
                throws[6 * (d1 - 1) + d2 - 1] = {caption(d1), caption(d2), caption(total),
                                                 {static_cast<std::int8_t>(d1), static_cast<std::int8_t>(d2),
                                                  static_cast<std::int8_t>(total), thrown, permits}};
            }
        return throws;
    }();
    // A face outside 1 to 6 would index outside the table, so such a call leaves captions and
    // numbers as they were.
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return;
    const Throw& t = kThrows[6 * (die1 - 1) + die2 - 1];
    lblDie = t.die1;
    lblDie2 = t.die2;
    lblTotal = t.total;
    diceNumbers = t.numbers;
}

bool GameState::Permits(Direction d) const { return diceNumbers.permits & WayOf(d); }

Ways GameState::FreeWays(SpotId spot) const {
    const Board& board = Board::Get();
    // All eight asked alike (a way that does not exist leads back to the spot itself),
    // then those that exist kept.
    unsigned free = 0;
    for (int d = 0; d < kDirections; ++d) free |= unsigned{IsFree(board.Toward(spot, d))} << d;
    // Without this mask a spot still in its free colour would count itself as a way out.
    return static_cast<Ways>(free & board.WaysOut(spot));
}

std::uint8_t GameState::FlagGroups() const {
    const auto bit = [](bool flag, DirectionGroup g) { return static_cast<unsigned>(flag) << static_cast<int>(g); };
    return static_cast<std::uint8_t>(bit(blnNorth, DirectionGroup::N) | bit(blnWest, DirectionGroup::W) |
                                     bit(blnEast, DirectionGroup::E) | bit(blnSouth, DirectionGroup::S) |
                                     bit(blnSouthWest, DirectionGroup::SW) | bit(blnSouthEast, DirectionGroup::SE));
}

// The variables of each group and section, by their place in a table.

bool& GameState::GroupFlag(DirectionGroup g) {
    // The entries must stand in the order of DirectionGroup's values, as the enum value is the
    // index.
    static constexpr bool GameState::*kFlags[kGroups] = {&GameState::blnNorth, &GameState::blnWest,
                                                         &GameState::blnEast,  &GameState::blnSouth,
                                                         &GameState::blnSouthWest, &GameState::blnSouthEast};
    return this->*kFlags[static_cast<int>(g)];
}

std::int16_t& GameState::Filled(Section s) {
    static constexpr std::int16_t GameState::*kFilled[kSections] = {
        &GameState::intFilled100TL, &GameState::intFilled400TR, &GameState::intFilled300TL,
        &GameState::intFilled100MC, &GameState::intFilled500ML, &GameState::intFilled200BL};
    // Section::None shares entry 0 with the first section, which keeps the index inside the table.
    return this->*kFilled[s == Section::None ? 0 : static_cast<int>(s)];
}

bool& GameState::Entered(Section s, bool blue) {
    // The first index is the ball, false for yellow and true for blue; the second is the section.
    static constexpr bool GameState::*kEntered[2][kSections] = {
        {&GameState::blnYellow100TL, &GameState::blnYellow400TR, &GameState::blnYellow300TL,
         &GameState::blnYellow100MC, &GameState::blnYellow500ML, &GameState::blnYellow200BL},
        {&GameState::blnBlue100TL, &GameState::blnBlue400TR, &GameState::blnBlue300TL,
         &GameState::blnBlue100MC, &GameState::blnBlue500ML, &GameState::blnBlue200BL}};
    return this->*kEntered[blue][s == Section::None ? 0 : static_cast<int>(s)];
}

} // namespace marvolt
