// The neighbours of a spot read and written a word at a time, against the board's
// moves one by one, for every spot and every way out of it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/neighbours.h"

namespace marvolt {
namespace {

using Bytes = std::array<std::uint8_t, kSpots>;

TEST(Around, ReadsEachWayOutOfEverySpotFromItsNeighbour) {
    const Board& board = Board::Get();
    for (SpotId s = 0; s < kSpots; ++s) {
        for (const Move& m : board.LinkedSpots(s)) {
            Bytes bytes;
            bytes.fill(1);
            bytes[m.to] = 0;  // only that neighbour reads as zero
            EXPECT_EQ(Around::ZeroWays(Around::Read(bytes, s)) & board.WaysOut(s), WayOf(m.direction))
                << board.spot(s).name << " -> " << board.spot(m.to).name;
        }
    }
}

TEST(Around, WritesExactlyTheNeighboursOfTheWaysGiven) {
    const Board& board = Board::Get();
    for (SpotId s = 0; s < kSpots; ++s) {
        SCOPED_TRACE(std::string(board.spot(s).name));
        const Ways out = board.WaysOut(s);
        // Every way out at once, and each alone; on and off, over a board of the other value.
        for (int d = -1; d < kDirections; ++d) {
            const Ways ways = d < 0 ? out : static_cast<Ways>(out & (1u << d));
            if (d >= 0 && !ways) continue;
            for (const std::uint8_t value : {0, 1}) {
                Bytes bytes, expected;
                bytes.fill(value ^ 1u);
                expected = bytes;
                for (const Move& m : board.LinkedSpots(s))
                    if (ways & WayOf(m.direction)) expected[m.to] = value;
                Around::Write(bytes, s, ways, value);
                EXPECT_EQ(bytes, expected) << "ways " << int(ways) << " to " << int(value);
            }
        }
    }
}

} // namespace
} // namespace marvolt
