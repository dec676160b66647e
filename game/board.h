#pragma once
// The board: 90 spots on a grid of 15 rows by 6 columns and the 289 links
// between touching cells. Constant data, built once; lookups are table reads.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "palette.h"

namespace marvolt {

constexpr int kRows = 15;
constexpr int kColumns = 6;
constexpr int kSpots = kRows * kColumns;  // 90, one per cell
constexpr int kLinks = 289;
constexpr int kMoves = 546;

// A spot is known by its index in board order: row by row from the top,
// left to right within a row. So the spot of cell (row, column) is kColumns * row + column.
using SpotId = int;
constexpr SpotId kNoSpot = -1;
constexpr SpotId SpotAt(int row, int column) { return row * kColumns + column; }

enum class SpotKind : std::uint8_t { Top, Dot, Scoring, Bottom };

// The six scoring sections in the order the game declares their variables.
enum class Section : std::int8_t { None = -1, S100TL, S400TR, S300TL, S100MC, S500ML, S200BL };
constexpr int kSections = 6;

struct SectionInfo {
    std::string_view name;  // "100TL"
    std::int16_t value;     // points per spot, and the single completion bonus
    int size;               // spots in the section
};
constexpr std::array<SectionInfo, kSections> kSectionInfo = {{
    {"100TL", 100, 6}, {"400TR", 400, 3}, {"300TL", 300, 4},
    {"100MC", 100, 6}, {"500ML", 500, 2}, {"200BL", 200, 5},
}};
constexpr const SectionInfo& InfoOf(Section s) { return kSectionInfo[static_cast<int>(s)]; }
// The bonus for completing a section: its value a spot, doubled when the blue ball
// completes a section the yellow ball was in too.
constexpr std::int16_t CompletionBonus(Section s, bool blueAfterYellow) {
    return static_cast<std::int16_t>(blueAfterYellow ? 2 * InfoOf(s).value : InfoOf(s).value);
}
// The spots of all the sections together.
constexpr int kSectionSpots = [] {
    int spots = 0;
    for (const SectionInfo& s : kSectionInfo) spots += s.size;
    return spots;
}();
// A ball's bonus when its play ends: this much for every section it entered.
constexpr int kBallBonusPerSection = 100;

// The dots: every spot between the top and bottom rows that is in no section.
constexpr int kDots = [] {
    int dots = kSpots - 2 * kColumns;
    for (const SectionInfo& s : kSectionInfo) dots -= s.size;
    return dots;
}();
static_assert(kDots == 52, "Dot0 to Dot51");

// The rows where a ball that arrives with no way on is stuck and ends: every row a move
// reaches but the bottom and the row above it, from which a way down is always left.
constexpr int kTopRow = 0, kBottomRow = kRows - 1;
constexpr bool HasStuckTest(int row) { return row > kTopRow && row < kBottomRow - 1; }

// Compass directions of a move, in the column order of the link table.
enum class Direction : std::uint8_t { NW, N, NE, W, E, SW, S, SE };
constexpr int kDirections = 8;

// The row and column step of each direction, in Direction order.
struct Step { int row, column; };
inline constexpr std::array<Step, kDirections> kSteps = {{
    {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
constexpr Step StepOf(Direction d) { return kSteps[static_cast<int>(d)]; }

// The six direction groups in compass order; the three northward directions share one.
enum class DirectionGroup : std::uint8_t { N, W, E, S, SW, SE };
constexpr int kGroups = 6;
inline constexpr DirectionGroup kGroupOf[kDirections] = {
    DirectionGroup::N, DirectionGroup::N, DirectionGroup::N, DirectionGroup::W,
    DirectionGroup::E, DirectionGroup::SW, DirectionGroup::S, DirectionGroup::SE};
constexpr DirectionGroup GroupOf(Direction d) { return kGroupOf[static_cast<int>(d)]; }

// Directions as the bits of a byte, bit d for Direction d: the ways out of a spot, the
// ways its free neighbours lie, the ways a roll permits.
using Ways = std::uint8_t;
constexpr Ways WayOf(Direction d) { return static_cast<Ways>(1u << static_cast<int>(d)); }
constexpr Ways kNorthWays = WayOf(Direction::NW) | WayOf(Direction::N) | WayOf(Direction::NE);
constexpr Ways kSouthWays = WayOf(Direction::SW) | WayOf(Direction::S) | WayOf(Direction::SE);
// The directions of a set of groups (bit g for DirectionGroup g), for every set.
inline constexpr auto kGroupWays = [] {
    std::array<Ways, 1 << kGroups> ways{};
    for (unsigned groups = 0; groups < ways.size(); ++groups)
        for (int d = 0; d < kDirections; ++d)
            if (groups >> static_cast<int>(kGroupOf[d]) & 1u) ways[groups] |= static_cast<Ways>(1u << d);
    return ways;
}();

// The two numbers that permit a group, smaller first.
struct GroupNumbers {
    int small, large;
    bool operator==(const GroupNumbers&) const = default;
};
constexpr std::array<GroupNumbers, kGroups> kGroupNumbers = {{
    {1, 12}, {2, 11}, {6, 7}, {4, 9}, {3, 10}, {5, 8},
}};

// The numbers a throw shows, bit n for n: each die and their total.
constexpr unsigned ThrownNumbers(int die1, int die2) { return 1u << die1 | 1u << die2 | 1u << (die1 + die2); }
// The groups that numbers thrown permit, bit g for DirectionGroup g: a group is
// permitted when either of its numbers is thrown. The compass lights them.
constexpr unsigned PermittedGroups(unsigned thrown) {
    unsigned groups = 0;
    for (int g = 0; g < kGroups; ++g)
        if (thrown >> kGroupNumbers[g].small & 1u || thrown >> kGroupNumbers[g].large & 1u) groups |= 1u << g;
    return groups;
}
// The directions a throw permits.
constexpr Ways PermittedWays(int die1, int die2) { return kGroupWays[PermittedGroups(ThrownNumbers(die1, die2))]; }

// Path lines: one per link, in four arrays. A flat index 0..288 numbers them all:
// lnAcross 0..64, LnArray 65..148, LnRight 149..218, LnLeft 219..288.
enum class LineArray : std::uint8_t { Across, Array, Right, Left };
struct PathLineId { LineArray array; int element; };
constexpr std::array<int, 4> kLineArrayStart = {0, 65, 149, 219};
constexpr int kPathLines = 289;
// Across links join the cells of a row between the end rows; the others join each
// cell to the row below, straight, to the right and to the left.
static_assert(kLineArrayStart[1] == (kColumns - 1) * (kRows - 2));
static_assert(kLineArrayStart[2] - kLineArrayStart[1] == kColumns * (kRows - 1));
static_assert(kLineArrayStart[3] - kLineArrayStart[2] == (kColumns - 1) * (kRows - 1));
static_assert(kPathLines - kLineArrayStart[3] == (kColumns - 1) * (kRows - 1) && kPathLines == kLinks);
constexpr int FlatLine(PathLineId id) { return kLineArrayStart[static_cast<int>(id.array)] + id.element; }
PathLineId LineOf(int flat);

struct Spot {
    std::string_view name;  // "Top1", "Dot17", "100TL1", "Bottom0"
    SpotKind kind;
    int row, column;
    int number;             // Top n (1..6), Dot i, section spot n (from 1), Bottom k (0..5)
    Section section;        // scoring spots only
    std::int16_t points;    // bottom spots only
};

// A move along a link: from a spot into a neighbour, in a direction, shown by a path line.
struct Move {
    SpotId from, to;
    Direction direction;
    int line;  // flat path line index
};

class Board {
public:
    static const Board& Get();

    const Spot& spot(SpotId id) const { return spots_[id]; }
    const std::array<Spot, kSpots>& spots() const { return spots_; }

    // The spot in the cell beside a spot in a direction, or kNoSpot past the board's
    // edge: the board's geometry, whether or not a link joins the two.
    static constexpr SpotId Beside(SpotId spot, Direction d) {
        if (spot < 0 || spot >= kSpots) return kNoSpot;
        const int row = spot / kColumns + StepOf(d).row, column = spot % kColumns + StepOf(d).column;
        return row >= 0 && row < kRows && column >= 0 && column < kColumns ? SpotAt(row, column) : kNoSpot;
    }
    // The spot of that exact name, or kNoSpot ("BlueBall", "" and any other string).
    SpotId FindSpot(std::string_view name) const;
    // The move from one spot into the other, or nullptr when no link can be passed that way.
    const Move* FindLink(SpotId from, SpotId to) const;
    // The moves away from a spot: empty for a bottom spot and for kNoSpot.
    std::span<const Move> LinkedSpots(SpotId id) const;
    // The directions in which moves leave a spot (none from a bottom spot), and the spot
    // a direction leads to: the spot itself where no move goes that way, so that all
    // eight can be read without asking first which exist.
    Ways WaysOut(SpotId id) const { return waysOut_[id]; }
    SpotId Toward(SpotId id, int direction) const { return toward_[id][direction]; }
    // Every link once, by its path line.
    const std::array<Move, kLinks>& links() const { return links_; }

private:
    constexpr Board();
    std::array<Spot, kSpots> spots_{};
    std::array<Move, kMoves> moves_{};
    std::array<int, kSpots + 1> firstMove_{};  // moves of spot s: [firstMove_[s], firstMove_[s+1])
    std::array<Move, kLinks> links_{};         // indexed by path line
    std::array<SpotId, kDots> dotSpot_{};      // Dot i
    std::array<Ways, kSpots> waysOut_{};
    std::array<std::array<std::int8_t, kDirections>, kSpots> toward_{};
    std::array<std::array<std::int16_t, kDirections>, kSpots> moveToward_{};  // index in moves_ where toward_ leads away
    std::array<std::array<SpotId, 6>, kSections> sectionSpot_{};  // spot n + 1 of a section
};

// The free colour of every spot, by SpotId: a constant, read without a lookup.
extern const std::array<Palette, kSpots> kFreeColours;

} // namespace marvolt
