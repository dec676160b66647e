#pragma once
// The eight neighbours of a spot read at once. A spot's neighbours lie in the three
// rows around it, so two 8-byte words of any array of one byte per spot hold all of
// them. The rules ask "which ways lead to a free spot" after every roll and click,
// and the answer is as random as the dice: asked this way it takes no branch.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "board.h"

namespace marvolt {

static_assert(std::endian::native == std::endian::little, "a word's byte 0 is its lowest");

class Around {
public:
    // The neighbours of spot s in one word of a spot array, a byte for each direction:
    // byte 0 E, 1 NW, 2 N, 3 NE, 4 SW, 5 S, 6 SE, 7 W. The byte of a way that does not
    // exist holds some other spot, or zero.
    template <typename Byte>
    static constexpr std::uint64_t Read(const std::array<Byte, kSpots>& spots, SpotId s) {
        const Words& w = kWords[s];
        const std::uint64_t north = Load(spots, w.north), south = Load(spots, w.south);
        return (north << w.northShift & kNorthBytes) | (south >> w.southShift & kSouthBytes);
    }

    // Sets the bytes of those ways out of spot s (ways it has) to `value`, and leaves
    // every other byte.
    template <typename Byte>
    static void Write(std::array<Byte, kSpots>& spots, SpotId s, Ways ways, Byte value) {
        static_assert(sizeof(Byte) == 1);
        const Words& w = kWords[s];
        const std::uint64_t northMask = (kSpread[ways] & kNorthBytes) >> w.northShift;
        const std::uint64_t southMask = (kSpread[ways] & kSouthBytes) << w.southShift;
        const std::uint64_t bytes = All(static_cast<std::uint8_t>(value));
        std::uint64_t north, south;
        std::memcpy(&north, spots.data() + w.north, 8);
        std::memcpy(&south, spots.data() + w.south, 8);
        north = (north & ~northMask) | (bytes & northMask);
        south = (south & ~southMask) | (bytes & southMask);
        // The two words share a spot only for Dot51 (its west neighbour, which the north
        // word writes) and the bottom row (which has no ways). So the south word goes first.
        std::memcpy(spots.data() + w.south, &south, 8);
        std::memcpy(spots.data() + w.north, &north, 8);
    }

    // Every byte of a word set to one value.
    static constexpr std::uint64_t All(std::uint8_t byte) { return 0x0101010101010101ull * byte; }

    // The ways whose byte of a word is zero.
    static constexpr Ways ZeroWays(std::uint64_t word) { return static_cast<Ways>((ZeroBytes(word) * kGather) >> 56); }

    // Bit 0 of each byte of a word that is zero, the other bits clear.
    static constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
        return ~(((word & kLow7) + kLow7) | word | kLow7) >> 7;
    }
    // Bit 0 of byte j as bit j, for a word of bytes that are 0 or 1.
    static constexpr unsigned ByteBits(std::uint64_t bytes) {
        return static_cast<unsigned>((bytes * 0x0102040810204080ull) >> 56);
    }

private:
    // Eight bytes of a spot array from spot `first` on, byte 0 lowest.
    template <typename Byte>
    static constexpr std::uint64_t Load(const std::array<Byte, kSpots>& spots, int first) {
        static_assert(sizeof(Byte) == 1);
        std::uint64_t word = 0;
        if (std::is_constant_evaluated()) {
            for (int i = 0; i < 8; ++i) word |= std::uint64_t{static_cast<std::uint8_t>(spots[first + i])} << 8 * i;
        } else {
            std::memcpy(&word, spots.data() + first, 8);
        }
        return word;
    }

    static constexpr std::uint64_t kNorthBytes = 0xFF00'0000'FFFF'FF00ull;  // bytes 1, 2, 3 and 7
    static constexpr std::uint64_t kSouthBytes = 0x00FF'FFFF'0000'00FFull;  // bytes 0, 4, 5 and 6

    // Where the two words of a spot are read: the north one from spot s-8 (so NW, N,
    // NE fall in bytes 1 to 3 and W in byte 7) and the south one from s+1 (E in byte
    // 0; SW, S, SE in bytes 4 to 6). Near the top and the bottom of the board a word
    // is read from inside the array and shifted into place; the bytes it loses or gains
    // are of ways that those spots do not have. A spot with no way north or west reads
    // its north word from anywhere clear of its south word.
    struct Words {
        std::uint8_t north, south;
        std::uint8_t northShift, southShift;  // bits, left and right
    };
    static constexpr std::array<Words, kSpots> kWords = [] {
        std::array<Words, kSpots> words{};
        constexpr int kLastWord = kSpots - 8;
        for (int s = 0; s < kSpots; ++s) {
            const int north = s >= 8 ? s - 8 : s == 7 ? 0 : 16;
            const int south = s + 1 <= kLastWord ? s + 1 : kLastWord;
            const int northShift = s == 7 ? 8 : 0, southShift = 8 * (s + 1 - south);
            words[s] = {static_cast<std::uint8_t>(north), static_cast<std::uint8_t>(south),
                        static_cast<std::uint8_t>(northShift), static_cast<std::uint8_t>(southShift < 56 ? southShift : 56)};
        }
        return words;
    }();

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
    // The bytes of each set of ways, all ones, in the word Read makes.
    static constexpr std::array<std::uint64_t, 256> kSpread = [] {
        std::array<std::uint64_t, 256> spread{};
        for (unsigned ways = 0; ways < spread.size(); ++ways)
            for (int j = 0; j < 8; ++j)
                if (ways >> static_cast<int>(kByteWay[j]) & 1u) spread[ways] |= 0xFFull << 8 * j;
        return spread;
    }();
};

// The free colours around each spot, as Around::Read gives them from kFreeColours.
extern const std::array<std::uint64_t, kSpots> kFreeAround;

} // namespace marvolt
