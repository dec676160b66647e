// The board built from its grid of names: each spot's kind, number and section,
// and every link with its direction and path line, all at compile time.
#include "board.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace marvolt {

namespace {

// The spot names by cell, row by row. Everything else about a spot follows from its name.
constexpr std::string_view kGrid[kRows][kColumns] = {
    {"Top1", "Top2", "Top3", "Top4", "Top5", "Top6"},
    {"100TL1", "100TL2", "100TL3", "Dot0", "Dot1", "Dot2"},
    {"100TL4", "100TL5", "100TL6", "Dot3", "400TR1", "Dot4"},
    {"Dot5", "Dot6", "Dot7", "Dot8", "400TR2", "400TR3"},
    {"300TL1", "Dot9", "Dot10", "Dot11", "Dot12", "Dot13"},
    {"Dot14", "300TL2", "Dot15", "Dot16", "Dot17", "Dot18"},
    {"Dot19", "300TL3", "Dot20", "Dot21", "100MC1", "Dot22"},
    {"Dot23", "Dot24", "300TL4", "Dot25", "100MC2", "Dot26"},
    {"Dot27", "Dot28", "Dot29", "Dot30", "100MC3", "100MC4"},
    {"500ML1", "Dot31", "Dot32", "Dot33", "Dot34", "100MC5"},
    {"500ML2", "Dot35", "Dot36", "Dot37", "Dot38", "100MC6"},
    {"Dot39", "Dot40", "200BL1", "Dot41", "Dot42", "Dot43"},
    {"Dot44", "200BL2", "200BL3", "200BL4", "Dot45", "Dot46"},
    {"Dot47", "Dot48", "200BL5", "Dot49", "Dot50", "Dot51"},
    {"Bottom0", "Bottom1", "Bottom2", "Bottom3", "Bottom4", "Bottom5"},
};

constexpr std::int16_t kBottomPoints[kColumns] = {1000, 700, 500, 300, 200, 100};

// One or two decimal digits, without a leading zero: "Dot05" and "Dot-1" are no spots.
bool ParseNumber(std::string_view digits, int& out) {
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) return false;
    unsigned n = 0;  // unsigned, so a sign is no digit
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc{} || end != digits.data() + digits.size()) return false;
    out = static_cast<int>(n);
    return true;
}

// The path line of the link between two touching cells, the upper (or left) one first.
constexpr int PathLineBetween(int r1, int c1, int r2, int c2) {
    if (r1 == r2) return FlatLine({LineArray::Across, (kColumns - 1) * (r1 - 1) + std::min(c1, c2)});
    if (r2 < r1) { std::swap(r1, r2); std::swap(c1, c2); }
    if (c1 == c2) return FlatLine({LineArray::Array, kColumns * r1 + c1});
    if (c2 == c1 + 1) return FlatLine({LineArray::Right, (kColumns - 1) * r1 + c1});
    return FlatLine({LineArray::Left, (kColumns - 1) * r1 + c2});
}

// Whether a ball may pass from one cell into a touching one.
constexpr bool Passable(int fromRow, int toRow) {
    if (toRow == 0) return false;                      // nothing leads into a top circle
    if (fromRow == kRows - 1) return false;            // nothing leads out of a bottom spot
    if (fromRow == 0 || toRow == kRows - 1) return toRow == fromRow + 1;  // one way, downward
    return true;
}

} // namespace

constexpr std::array<Palette, kSpots> kFreeColours = [] {
    std::array<Palette, kSpots> colours{};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            colours[SpotAt(r, c)] = kGrid[r][c].starts_with("Dot") ? Palette::Black : Palette::LightGrey;
    return colours;
}();

PathLineId LineOf(int flat) {
    for (int a = 3; a >= 0; --a)
        if (flat >= kLineArrayStart[a]) return {static_cast<LineArray>(a), flat - kLineArrayStart[a]};
    return {LineArray::Across, 0};
}

constexpr Board::Board() {
    // Dots are numbered row by row, left to right, skipping the scoring spots; the
    // spots of a section likewise, from 1. The tests hold every name to its number.
    int dots = 0;
    std::array<int, kSections> inSection{};
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            Spot& s = spots_[SpotAt(r, c)];
            s.name = kGrid[r][c];
            s.row = r;
            s.column = c;
            s.section = Section::None;
            s.points = 0;
            if (r == 0) {
                s.kind = SpotKind::Top;
                s.number = c + 1;
            } else if (r == kRows - 1) {
                s.kind = SpotKind::Bottom;
                s.number = c;
                s.points = kBottomPoints[c];
            } else if (s.name.starts_with("Dot")) {
                s.kind = SpotKind::Dot;
                s.number = dots++;
                dotSpot_[s.number] = SpotAt(r, c);
            } else {
                s.kind = SpotKind::Scoring;
                for (int i = 0; i < kSections; ++i)
                    if (s.name.starts_with(kSectionInfo[i].name)) s.section = static_cast<Section>(i);
                s.number = ++inSection[static_cast<int>(s.section)];
                sectionSpot_[static_cast<int>(s.section)][s.number - 1] = SpotAt(r, c);
            }
        }
    }

    int m = 0;
    for (SpotId from = 0; from < kSpots; ++from) {
        firstMove_[from] = m;
        toward_[from].fill(static_cast<std::int8_t>(from));
        const int r = from / kColumns, c = from % kColumns;
        for (int d = 0; d < kDirections; ++d) {
            const SpotId beside = Beside(from, static_cast<Direction>(d));
            if (beside == kNoSpot) continue;
            const int r2 = beside / kColumns, c2 = beside % kColumns;
            if (r == r2 && (r == 0 || r == kRows - 1)) continue;  // no links along the end rows
            if (!Passable(r, r2)) continue;
            const Move move{from, beside, static_cast<Direction>(d), PathLineBetween(r, c, r2, c2)};
            moves_[m++] = move;
            waysOut_[from] |= WayOf(move.direction);
            toward_[from][d] = static_cast<std::int8_t>(move.to);
            moveToward_[from][d] = static_cast<std::int16_t>(m - 1);
            links_[move.line] = move;  // a two-way link keeps one of its two senses here
        }
    }
    firstMove_[kSpots] = m;
}

const Board& Board::Get() {
    // Built by the compiler: reading it costs no test of whether it is built yet.
    static constexpr Board board;
    return board;
}

SpotId Board::FindSpot(std::string_view name) const {
    int n = 0;
    if (name.starts_with("Dot")) {
        if (!ParseNumber(name.substr(3), n) || n >= kDots) return kNoSpot;
        return dotSpot_[n];
    }
    if (name.starts_with("Top")) {
        if (name.size() != 4 || name[3] < '1' || name[3] > '6') return kNoSpot;
        return SpotAt(0, name[3] - '1');
    }
    if (name.starts_with("Bottom")) {
        if (name.size() != 7 || name[6] < '0' || name[6] > '5') return kNoSpot;
        return SpotAt(kRows - 1, name[6] - '0');
    }
    if (name.size() == 6 && name[5] >= '1') {
        const int n = name[5] - '0';
        for (int i = 0; i < kSections; ++i)
            if (name.starts_with(kSectionInfo[i].name) && n <= kSectionInfo[i].size)
                return sectionSpot_[i][n - 1];
    }
    return kNoSpot;
}

std::span<const Move> Board::LinkedSpots(SpotId id) const {
    if (id < 0 || id >= kSpots) return {};
    return {moves_.data() + firstMove_[id], moves_.data() + firstMove_[id + 1]};
}

const Move* Board::FindLink(SpotId from, SpotId to) const {
    // The row and column steps between the two cells say the direction.
    constexpr std::int8_t kDirectionOfStep[3][3] = {{0, 1, 2}, {3, -1, 4}, {5, 6, 7}};  // NW N NE, W E, SW S SE
    if (from < 0 || from >= kSpots || to < 0 || to >= kSpots) return nullptr;
    const int rowStep = to / kColumns - from / kColumns, columnStep = to % kColumns - from % kColumns;
    if (rowStep < -1 || rowStep > 1 || columnStep < -1 || columnStep > 1) return nullptr;
    const int d = kDirectionOfStep[rowStep + 1][columnStep + 1];
    if (d < 0 || !(waysOut_[from] >> d & 1u)) return nullptr;
    return &moves_[moveToward_[from][d]];
}

} // namespace marvolt
