#pragma once
// The eight neighbours of a spot read at once: a spot's neighbours lie in the three
// rows around it, so two 8-byte words of any array of one byte per spot hold all of
// them. The rules ask "which ways lead to a free spot" after every roll and click,
// and the answer is as random as the dice: read this way it takes no branch.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "board.h"

namespace marvolt {

static_assert(std::endian::native == std::endian::little, "a word's byte 0 is its lowest");

// The bytes of one spot array around spot s. `north` holds spots s-7 to s: NW, N and
// NE in its bytes 0 to 2, W in byte 6. `south` holds spots s to s+7: E in byte 1, SW,
// S and SE in bytes 5 to 7. Near the two ends of the board a word is read from inside
// the array, and then its other bytes hold spots of ways that do not exist there.
struct Around {
    std::uint64_t north, south;

    template <typename Byte>
    static Around Of(const std::array<Byte, kSpots>& spots, SpotId s) {
        static_assert(sizeof(Byte) == 1);
        // Only spots of rows 0 and 1 start north of the array: none of them has a way
        // north or west. Only Dot51 (the last before the bottom row) ends south of it,
        // and its one missing byte is SE, a way it does not have.
        constexpr SpotId kLastSouth = kSpots - 8;
        const SpotId northFirst = s < 7 ? 0 : s - 7;
        const SpotId southFirst = s > kLastSouth ? kLastSouth : s;
        Around a;
        std::memcpy(&a.north, spots.data() + northFirst, 8);
        std::memcpy(&a.south, spots.data() + southFirst, 8);
        a.south >>= 8 * (s - southFirst);
        return a;
    }
    // Every byte of both words set to one value.
    static constexpr Around All(std::uint8_t byte) {
        const std::uint64_t word = 0x0101010101010101ull * byte;
        return {word, word};
    }

    friend constexpr Around operator^(Around a, Around b) { return {a.north ^ b.north, a.south ^ b.south}; }

    // The ways whose byte is zero.
    constexpr Ways ZeroWays() const {
        const unsigned n = ZeroBytes(north), s = ZeroBytes(south);
        return static_cast<Ways>((n & 0x07u) | (n >> 3 & 0x08u) | (s << 3 & 0x10u) | (s & 0xE0u));
    }

private:
    // Bit j set where byte j of the word is zero.
    static constexpr unsigned ZeroBytes(std::uint64_t x) {
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
        const std::uint64_t high = ~(((x & kLow7) + kLow7) | x | kLow7);  // bit 7 of each zero byte
        // Gathers the eight bit 7s into the top byte, byte j's at bit 56 + j.
        return static_cast<unsigned>(((high >> 7) * 0x0102040810204080ull) >> 56);
    }
};

} // namespace marvolt
