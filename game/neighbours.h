#pragma once
// The eight neighbours of a spot read at once. A spot's neighbours lie in the three
// rows around it, so two 8-byte words of any array of one byte per spot hold all of
// them. The rules ask "which ways lead to a free spot" after every roll and click,
// and the answer is as random as the dice: asked this way it takes no branch.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "board.h"

namespace marvolt {

static_assert(std::endian::native == std::endian::little, "a word's byte 0 is its lowest");

class Around {
public:
    // The neighbours of spot s in one word of a spot array, a byte for each direction:
    // byte 0 E, 1 NW, 2 N, 3 NE, 4 SW, 5 S, 6 SE, 7 W. The byte of a way that does not
    // exist holds some other spot, or zero.
    template <typename Byte>
    static std::uint64_t Read(const std::array<Byte, kSpots>& spots, SpotId s) {
        static_assert(sizeof(Byte) == 1);
        // The spots s-8 to s-1 (NW, N, NE in bytes 1 to 3, W in byte 7) and s+1 to s+8
        // (E in byte 0; SW, S, SE in bytes 4 to 6). Near the top and the bottom of the
        // board a word is read from inside the array and shifted into place; the bytes
        // it loses or gains are of ways those spots do not have.
        constexpr SpotId kLastWord = kSpots - 8;
        const SpotId northFirst = std::max(s - 8, 0), southFirst = std::min(s + 1, kLastWord);
        std::uint64_t north, south;
        std::memcpy(&north, spots.data() + northFirst, 8);
        std::memcpy(&south, spots.data() + southFirst, 8);
        north <<= std::min(8 * (northFirst - (s - 8)), 56);
        south >>= std::min(8 * (s + 1 - southFirst), 56);
        return (north & kNorthBytes) | (south & kSouthBytes);
    }

    // Every byte of a word set to one value.
    static constexpr std::uint64_t All(std::uint8_t byte) { return 0x0101010101010101ull * byte; }

    // The ways whose byte of a word is zero.
    static constexpr Ways ZeroWays(std::uint64_t word) {
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
        const std::uint64_t zero = ~(((word & kLow7) + kLow7) | word | kLow7) >> 7;  // bit 0 of each zero byte
        return static_cast<Ways>((zero * kGather) >> 56);
    }

private:
    static constexpr std::uint64_t kNorthBytes = 0xFF00'0000'FFFF'FF00ull;  // bytes 1, 2, 3 and 7
    static constexpr std::uint64_t kSouthBytes = 0x00FF'FFFF'0000'00FFull;  // bytes 0, 4, 5 and 6

    // The direction of each byte of the word Read makes.
    static constexpr std::array<Direction, 8> kByteWay = {Direction::E,  Direction::NW, Direction::N,  Direction::NE,
                                                          Direction::SW, Direction::S,  Direction::SE, Direction::W};
    // Multiplying by this moves bit 0 of byte j to bit 56 plus the direction of byte j.
    // No two of the products share a bit, so nothing carries into the top byte.
    static constexpr std::uint64_t kGather = [] {
        std::uint64_t g = 0;
        for (int j = 0; j < 8; ++j) g |= 1ull << (56 + static_cast<int>(kByteWay[j]) - 8 * j);
        return g;
    }();
};

} // namespace marvolt
