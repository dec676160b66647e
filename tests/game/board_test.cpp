// The board against its link table: every from-spot, every direction, every path line.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/board.h"
#include "link_table.h"

namespace marvolt {
namespace {

// The link table's columns, and the cell step of a move in each.
constexpr Direction kColumnDirection[8] = {Direction::NW, Direction::N, Direction::NE, Direction::W,
                                          Direction::E,  Direction::SW, Direction::S, Direction::SE};
// Both step arrays and kOppositeColumn are indexed by the same k as kColumnDirection, so
// reordering one means reordering the rest. Column 5 is SW, for example: one row down (+1) and one
// column left (-1).
constexpr int kColumnRowStep[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int kColumnColumnStep[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
// The column that undoes a move, which with this column order is 7 - k: NE (2) is undone by SW
// (5).
constexpr int kOppositeColumn[8] = {7, 6, 5, 4, 3, 2, 1, 0};

using Cell = std::pair<int, int>;

// The cell of every spot as the table gives it: its rows are in board order, six to a
// grid row, and every entry lies one step of its column away from its from-spot.
std::map<std::string, Cell> CellsFromTable() {
    std::map<std::string, Cell> cells;
    // Every from-spot is placed by its row index before any entry is followed, so the second pass
    // has fixed cells to check against. Index 6, for example, gives row 1, column 0.
    for (size_t i = 0; i < test::kLinkTable.size(); ++i)
        cells[std::string(test::kLinkTable[i].from)] = {int(i) / 6, int(i) % 6};
    for (size_t i = 0; i < test::kLinkTable.size(); ++i) {
        // The key was stored by the first pass, so operator[] finds it and adds nothing here.
        const auto [r, c] = cells[std::string(test::kLinkTable[i].from)];
        for (int k = 0; k < 8; ++k) {
            const std::string to(test::kLinkTable[i].to[k]);
            if (to.empty()) continue;
            const Cell cell{r + kColumnRowStep[k], c + kColumnColumnStep[k]};
            // emplace leaves an existing entry alone, so `it` points to the cell the spot already
            // had and the check below compares the two. Only spots without a row of their own, the
            // Bottom ones, are added here: Dot51 at (13, 5) puts Bottom5 at (14, 5) through its S
            // column.
            const auto [it, added] = cells.emplace(to, cell);
            EXPECT_EQ(it->second, cell) << to << " lies in two cells";
        }
    }
    return cells;
}

std::string NameOf(SpotId id) { return std::string(Board::Get().spot(id).name); }
// An unknown name reaches FindLink as kNoSpot. The name tests below rely on that giving nullptr,
// so no check is made here.
const Move* LinkByName(std::string_view from, std::string_view to) {
    return Board::Get().FindLink(Board::Get().FindSpot(from), Board::Get().FindSpot(to));
}
std::span<const Move> LinksByName(std::string_view name) { return Board::Get().LinkedSpots(Board::Get().FindSpot(name)); }

TEST(LinkTable, IsWhole) {
    // The data itself first: 84 from-spots, 546 moves, every two-way link listed from both ends.
    std::set<std::string> from;
    int moves = 0;
    std::map<std::pair<std::string, std::string>, int> column;
    for (const auto& row : test::kLinkTable) {
        // insert reports false for a name already in the set, which catches a from-spot listed in
        // two rows.
        EXPECT_TRUE(from.insert(std::string(row.from)).second) << row.from;
        for (int k = 0; k < 8; ++k) {
            if (row.to[k].empty()) continue;
            ++moves;
            // Keyed by the ordered pair, so the two senses of a link are separate entries and the
            // reverse can be looked up below.
            column[{std::string(row.from), std::string(row.to[k])}] = k;
        }
    }
    EXPECT_EQ(from.size(), 84u);
    EXPECT_EQ(moves, 546);
    int oneWay = 0;
    for (const auto& [pair, k] : column) {
        const auto back = column.find({pair.second, pair.first});
        if (back == column.end()) {
            ++oneWay;
            const bool top = pair.first.starts_with("Top"), bottom = pair.second.starts_with("Bottom");
            // A link with no way back must leave a Top spot or enter a Bottom one; anywhere else a
            // missing reverse is an error in the table.
            EXPECT_TRUE(top || bottom) << pair.first << " -> " << pair.second;
        } else {
            EXPECT_EQ(back->second, kOppositeColumn[k]) << pair.first << " <-> " << pair.second;
        }
    }
    // 16 moves leave the top row (2 from each corner, 3 from each of the four between) and 16
    // enter the bottom row in the same pattern.
    EXPECT_EQ(oneWay, 32);
    // Two-way links are listed twice and one-way links once: (546 - 32) / 2 + 32 = 257 + 32 = 289,
    // the number of path lines.
    EXPECT_EQ((moves - oneWay) / 2 + oneWay, 289);
    // The 84 from-spots plus the six Bottom spots, which occur only as destinations.
    EXPECT_EQ(CellsFromTable().size(), 90u);
}

TEST(Board, EveryRowOfTheLinkTable) {
    const Board& board = Board::Get();
    for (size_t i = 0; i < test::kLinkTable.size(); ++i) {
        const auto& row = test::kLinkTable[i];
        SCOPED_TRACE(std::string(row.from));
        const SpotId from = board.FindSpot(row.from);
        ASSERT_NE(from, kNoSpot);
        std::set<std::pair<SpotId, Direction>> expected;
        for (int k = 0; k < 8; ++k) {
            const Direction d = kColumnDirection[k];
            // The way-out bit is tested first because Toward answers with the from-spot itself
            // when there is no way, and that is not a destination to look up. A null move
            // therefore means the bit is clear or FindLink found nothing.
            const Move* move = board.WaysOut(from) & WayOf(d) ? board.FindLink(from, board.Toward(from, static_cast<int>(d))) : nullptr;
            if (row.to[k].empty()) {
                // The message is built only when the check fails, and move is then not null, so
                // reading move->to is sound.
                EXPECT_EQ(move, nullptr) << "column " << k << " gives " << NameOf(move->to);
                continue;
            }
            const SpotId to = board.FindSpot(row.to[k]);
            ASSERT_NE(to, kNoSpot) << row.to[k];
            expected.insert({to, d});
            ASSERT_NE(move, nullptr) << "column " << k << " should give " << row.to[k];
            EXPECT_EQ(move->from, from);
            EXPECT_EQ(move->to, to) << "column " << k;
            EXPECT_EQ(move->direction, d);
            // The same link reached by its two names must agree with the one reached by direction,
            // down to the path line.
            const Move* link = LinkByName(row.from, row.to[k]);
            ASSERT_NE(link, nullptr) << row.to[k];
            EXPECT_EQ(link->direction, d);
            EXPECT_EQ(link->line, move->line);
        }
        // The ways out as bits, and where each leads; a way that does not exist leads home.
        for (int k = 0; k < 8; ++k) {
            // The number of the Direction is both the bit position in WaysOut and the argument of
            // Toward. It is taken from the enum rather than from k, so the test does not depend on
            // the enum following the table's column order.
            const int d = static_cast<int>(kColumnDirection[k]);
            const bool way = !row.to[k].empty();
            EXPECT_EQ(bool(board.WaysOut(from) >> d & 1u), way) << "column " << k;
            EXPECT_EQ(board.Toward(from, d), way ? board.FindSpot(row.to[k]) : from) << "column " << k;
        }
        std::set<std::pair<SpotId, Direction>> linked;
        for (const Move& m : LinksByName(row.from)) {
            EXPECT_EQ(m.from, from);
            // The set would hide a repeated move when compared with expected, so a duplicate is
            // caught at insertion.
            EXPECT_TRUE(linked.insert({m.to, m.direction}).second) << "twice: " << NameOf(m.to);
        }
        EXPECT_EQ(linked, expected);
        std::set<std::pair<SpotId, Direction>> byId;
        for (const Move& m : board.LinkedSpots(from)) byId.insert({m.to, m.direction});
        EXPECT_EQ(byId, expected);
    }
}

TEST(Board, BesideIsTheTouchingCellWhetherLinkedOrNot) {
    // Beside follows the cells, not the links: Top1 has a spot east of it though no
    // link runs along the top row, and nothing lies past the board's edges.
    const Board& board = Board::Get();
    // The cell map turned round, so that a neighbour can be looked up by position. Cells off the
    // board, such as (-1, 0) north of Top1, are simply absent and stand for kNoSpot.
    std::map<Cell, SpotId> spotIn;
    for (const auto& [name, cell] : CellsFromTable()) spotIn[cell] = board.FindSpot(name);
    for (const auto& [name, cell] : CellsFromTable()) {
        SCOPED_TRACE(name);
        for (int k = 0; k < 8; ++k) {
            const auto it = spotIn.find({cell.first + kColumnRowStep[k], cell.second + kColumnColumnStep[k]});
            EXPECT_EQ(Board::Beside(board.FindSpot(name), kColumnDirection[k]), it == spotIn.end() ? kNoSpot : it->second)
                << "column " << k;
        }
    }
    EXPECT_EQ(Board::Beside(board.FindSpot("Top1"), Direction::E), board.FindSpot("Top2"));
    EXPECT_EQ(Board::Beside(board.FindSpot("Dot2"), Direction::E), kNoSpot);
    EXPECT_EQ(Board::Beside(board.FindSpot("Bottom3"), Direction::S), kNoSpot);
    // Ids that name no spot are accepted too: both kNoSpot and kSpots, the first id past the end,
    // must give kNoSpot.
    EXPECT_EQ(Board::Beside(kNoSpot, Direction::S), kNoSpot);
    EXPECT_EQ(Board::Beside(kSpots, Direction::N), kNoSpot);
    // Every move goes to the spot beside its from-spot in its direction.
    for (const Move& m : board.links()) EXPECT_EQ(Board::Beside(m.from, m.direction), m.to) << NameOf(m.from);
}

TEST(Board, SpotsStandInTheirCells) {
    const Board& board = Board::Get();
    for (const auto& [name, cell] : CellsFromTable()) {
        SCOPED_TRACE(name);
        const SpotId id = board.FindSpot(name);
        ASSERT_NE(id, kNoSpot);
        EXPECT_EQ(board.spot(id).name, name);
        EXPECT_EQ(board.spot(id).row, cell.first);
        EXPECT_EQ(board.spot(id).column, cell.second);
        // SpotAt must be the inverse of the row and column stored in the spot.
        EXPECT_EQ(id, SpotAt(cell.first, cell.second));
    }
}

// The path line of two touching cells, by the element formulas of the four arrays.
PathLineId ExpectedLine(Cell a, Cell b) {
    // Pairs compare by row first and then by column, so after the swap both senses of a link give
    // the same line. The two cells must touch; the last return takes whatever the earlier tests
    // did not match without checking it.
    if (b < a) std::swap(a, b);  // a is now the upper cell, or the left one in a row
    const auto [r, c] = a;
    // Five gaps to a row, counted from row 1 because the top row has no links along it. Dot6 at
    // (3, 1) and Dot7 at (3, 2) give 5 * 2 + 1 = 11.
    if (a.first == b.first) return {LineArray::Across, 5 * (r - 1) + c};
    // Six vertical lines below each row: Dot51 at (13, 5) down to Bottom5 gives 6 * 13 + 5 = 83.
    if (a.second == b.second) return {LineArray::Array, 6 * r + c};
    // Down to the right, numbered by the upper cell's column: Dot33 at (9, 3) to Dot38 at (10, 4)
    // gives 5 * 9 + 3 = 48.
    if (b.second == c + 1) return {LineArray::Right, 5 * r + c};
    // Down to the left, numbered by the lower cell's column, so that it too runs from 0 to 4.
    // Dot51 at (13, 5) to Bottom4 at (14, 4) gives 5 * 13 + 4 = 69.
    return {LineArray::Left, 5 * r + b.second};  // row r, column c' + 1 with row r + 1, column c'
}

TEST(Board, PathLinesFollowTheElementFormulas) {
    const Board& board = Board::Get();
    const auto cells = CellsFromTable();
    std::map<int, std::set<std::string>> pairsOfLine;
    std::array<int, 4> perArray{};
    for (const auto& row : test::kLinkTable) {
        for (int k = 0; k < 8; ++k) {
            if (row.to[k].empty()) continue;
            const Move* link = LinkByName(row.from, row.to[k]);
            ASSERT_NE(link, nullptr);
            const PathLineId want = ExpectedLine(cells.at(std::string(row.from)), cells.at(std::string(row.to[k])));
            const PathLineId got = LineOf(link->line);
            EXPECT_EQ(got.array, want.array) << row.from << " -> " << row.to[k];
            EXPECT_EQ(got.element, want.element) << row.from << " -> " << row.to[k];
            // Checks FlatLine as the inverse of LineOf, which the two checks above used on the
            // same line.
            EXPECT_EQ(link->line, FlatLine(want));
            std::string a(row.from), b(row.to[k]);
            // The names are put in string order, not board order; all that matters is that both
            // senses of a link yield one key.
            if (b < a) std::swap(a, b);
            pairsOfLine[link->line].insert(a + "|" + b);
        }
    }
    // Each of the 289 path lines belongs to exactly one link, both senses of it sharing the line.
    EXPECT_EQ(pairsOfLine.size(), 289u);
    for (const auto& [line, pairs] : pairsOfLine) {
        EXPECT_EQ(pairs.size(), 1u) << "line " << line;
        ++perArray[static_cast<int>(LineOf(line).array)];
    }
    // Across has 13 rows of 5, Array 14 rows of 6, and each diagonal array 14 rows of 5: 65 + 84 +
    // 70 + 70 = 289.
    EXPECT_EQ(perArray, (std::array<int, 4>{65, 84, 70, 70}));

    // links() holds every link once, at its own line.
    std::set<std::string> listed;
    for (int line = 0; line < kPathLines; ++line) {
        const Move& m = board.links()[line];
        EXPECT_EQ(m.line, line);
        std::string a = NameOf(m.from), b = NameOf(m.to);
        if (b < a) std::swap(a, b);
        // Stops the test before operator[] could add an empty set, whose begin() must not be
        // dereferenced.
        ASSERT_TRUE(pairsOfLine.count(line)) << line;
        EXPECT_EQ(*pairsOfLine[line].begin(), a + "|" + b) << "line " << line;
        listed.insert(a + "|" + b);
    }
    EXPECT_EQ(listed.size(), 289u);
}

TEST(Board, PathLineExamples) {
    // The element counts within its own array, unlike Move::line, which is the flat number over
    // all four.
    struct Case { const char* from; const char* to; LineArray array; int element; };
    const Case cases[] = {
        {"Top1", "100TL1", LineArray::Array, 0},  {"Dot33", "Dot38", LineArray::Right, 48},
        {"Dot38", "Dot33", LineArray::Right, 48}, {"Dot6", "Dot7", LineArray::Across, 11},
        {"Dot7", "Dot6", LineArray::Across, 11},  {"Top2", "100TL1", LineArray::Left, 0},
        {"Dot51", "Bottom5", LineArray::Array, 83}, {"Dot50", "Bottom5", LineArray::Right, 69},
        {"Dot51", "Bottom4", LineArray::Left, 69}, {"Dot50", "Dot51", LineArray::Across, 64},
        {"100TL1", "100TL2", LineArray::Across, 0},
    };
    for (const Case& c : cases) {
        const Move* link = LinkByName(c.from, c.to);
        ASSERT_NE(link, nullptr) << c.from << " -> " << c.to;
        EXPECT_EQ(LineOf(link->line).array, c.array) << c.from << " -> " << c.to;
        EXPECT_EQ(LineOf(link->line).element, c.element) << c.from << " -> " << c.to;
    }
}

TEST(Board, FindSpotKnowsExactlyTheNames) {
    const Board& board = Board::Get();
    std::set<SpotId> ids;
    for (const auto& [name, cell] : CellsFromTable()) ids.insert(board.FindSpot(name));
    // Ninety names giving ninety different ids shows that no two names share a spot.
    EXPECT_EQ(ids.size(), 90u);
    EXPECT_FALSE(ids.count(kNoSpot));
    // Near misses: numbers one past a range (Dot52, 100TL7), leading zeros, wrong case, stray
    // spaces or letters, and prefixes without a number.
    for (const char* name : {"BlueBall", "", "Dot52", "Dot05", "Top0", "Top7", "Bottom6", "100TL7",
                             "400TR4", "dot1", "Dot1 ", "Dot", "Top", "Bottom", "100TL", "100TL0",
                             "300TL5", "500ML3", "200BL6", "100MC7", "Dot-1", "Dot100", "Yellow",
                             " Dot1", "Top1x", "Bottom00"}) {
        EXPECT_EQ(board.FindSpot(name), kNoSpot) << '"' << name << '"';
        EXPECT_TRUE(LinksByName(name).empty()) << '"' << name << '"';
        // Dot0 is a real spot, so the unknown name alone must make the lookup fail, whichever end
        // it stands at.
        EXPECT_EQ(LinkByName(name, "Dot0"), nullptr) << name;
        EXPECT_EQ(LinkByName("Dot0", name), nullptr) << name;
    }
}

TEST(Board, FindLinkPassesOnlyTheWaysALinkAllows) {
    // d counts only when linked is true; the {} in the other rows is a filler that is not
    // compared.
    struct Case { const char* from; const char* to; bool linked; Direction d; };
    const Case cases[] = {
        {"Top1", "100TL1", true, Direction::S},   {"100TL1", "Top1", false, {}},
        {"Top2", "100TL1", true, Direction::SW},  {"100TL1", "Top2", false, {}},
        {"Top6", "Dot1", true, Direction::SW},    {"Top6", "Dot2", true, Direction::S},
        {"Top1", "Top2", false, {}},              {"Top6", "Dot4", false, {}},
        {"Dot47", "Bottom0", true, Direction::S}, {"Bottom0", "Dot47", false, {}},
        {"Dot48", "Bottom0", true, Direction::SW}, {"Dot49", "Bottom0", false, {}},
        {"Bottom0", "Bottom1", false, {}},        {"Dot51", "Bottom5", true, Direction::S},
        {"Dot9", "Dot10", true, Direction::E},    {"Dot10", "Dot9", true, Direction::W},
        {"100TL4", "100TL1", true, Direction::N}, {"100TL1", "100TL4", true, Direction::S},
        {"Dot20", "Dot25", true, Direction::SE},  {"Dot25", "Dot20", true, Direction::NW},
        {"Dot24", "Dot20", true, Direction::NE},  {"Dot20", "Dot24", true, Direction::SW},
        {"Dot9", "Dot9", false, {}},              {"Dot9", "Dot11", false, {}},
        {"Dot2", "Dot4", true, Direction::S},     {"Dot2", "Dot3", false, {}},
    };
    for (const Case& c : cases) {
        const Move* link = LinkByName(c.from, c.to);
        EXPECT_EQ(link != nullptr, c.linked) << c.from << " -> " << c.to;
        // The check above does not end the test, so link may still be null here when a link was
        // expected.
        if (link && c.linked) {
            EXPECT_EQ(link->direction, c.d) << c.from << " -> " << c.to;
        }
    }
}

TEST(Board, MovesIntoAndOutOfTheEndRows) {
    const Board& board = Board::Get();
    // Every move on the board, gathered by the spot it enters.
    std::map<std::string, std::set<std::string>> into;
    int moves = 0;
    for (SpotId id = 0; id < kSpots; ++id)
        for (const Move& m : board.LinkedSpots(id)) {
            ++moves;
            into[NameOf(m.to)].insert(NameOf(m.from));
        }
    EXPECT_EQ(moves, kMoves);
    // Uses count rather than operator[], which would create the entry it is asking about.
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(into.count("Top" + std::to_string(n)));
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(LinksByName("Bottom" + std::to_string(k)).empty());
    EXPECT_EQ(into["Bottom0"], (std::set<std::string>{"Dot47", "Dot48"}));
    EXPECT_EQ(into["Bottom5"], (std::set<std::string>{"Dot50", "Dot51"}));
    // A Bottom spot away from the corners is entered from three spots, by SE, S and SW; the corner
    // ones above have two.
    EXPECT_EQ(into["Bottom2"], (std::set<std::string>{"Dot48", "200BL5", "Dot49"}));
    EXPECT_EQ(into["100TL1"], (std::set<std::string>{"Top1", "Top2", "100TL2", "100TL4", "100TL5"}));
    EXPECT_EQ(LinksByName("Top1").size(), 2u);
    EXPECT_EQ(LinksByName("Top6").size(), 2u);
    for (const char* top : {"Top2", "Top3", "Top4", "Top5"}) EXPECT_EQ(LinksByName(top).size(), 3u);
    // In these rows and columns all eight neighbours lie in rows 1 to 13, clear of the one-way Top
    // and Bottom rows. Each spot therefore has eight links, and each can be travelled back.
    for (int r = 2; r <= 12; ++r)
        for (int c = 1; c <= 4; ++c) {
            const SpotId id = SpotAt(r, c);
            EXPECT_EQ(board.LinkedSpots(id).size(), 8u) << NameOf(id);
            for (const Move& m : board.LinkedSpots(id))
                EXPECT_NE(board.FindLink(m.to, id), nullptr) << NameOf(id) << " <- " << NameOf(m.to);
        }
}

TEST(Board, SpotKindsSectionsAndPoints) {
    const Board& board = Board::Get();
    std::map<SpotKind, int> kinds;
    std::map<Section, int> sectionSize;
    for (SpotId id = 0; id < kSpots; ++id) {
        const Spot& s = board.spot(id);
        ++kinds[s.kind];
        SCOPED_TRACE(std::string(s.name));
        switch (s.kind) {
        case SpotKind::Top:
            EXPECT_EQ(s.name, "Top" + std::to_string(s.number));
            // Top spots are numbered from 1 while columns start at 0; Bottom spots and dots are
            // numbered from 0.
            EXPECT_EQ(s.number, s.column + 1);
            break;
        case SpotKind::Dot:
            EXPECT_EQ(s.name, "Dot" + std::to_string(s.number));
            EXPECT_EQ(kFreeColours[id], Palette::Black);
            break;
        case SpotKind::Scoring:
            // Tallied from the spots themselves, to be compared below with the size that InfoOf
            // states.
            ++sectionSize[s.section];
            EXPECT_EQ(s.name, std::string(InfoOf(s.section).name) + std::to_string(s.number));
            break;
        case SpotKind::Bottom:
            EXPECT_EQ(s.name, "Bottom" + std::to_string(s.number));
            break;
        }
        if (s.kind != SpotKind::Dot) {
            EXPECT_EQ(kFreeColours[id], Palette::LightGrey);
        }
        if (s.kind != SpotKind::Scoring) {
            EXPECT_EQ(s.section, Section::None);
        }
        if (s.kind != SpotKind::Bottom) {
            EXPECT_EQ(s.points, 0);
        }
    }
    // The four kinds together make up the board: 6 + 52 + 26 + 6 = 90. The 26 scoring spots are
    // also the sum of the section sizes below.
    EXPECT_EQ(kinds[SpotKind::Top], 6);
    EXPECT_EQ(kinds[SpotKind::Dot], 52);
    EXPECT_EQ(kinds[SpotKind::Scoring], 26);
    EXPECT_EQ(kinds[SpotKind::Bottom], 6);

    struct SectionCase { Section section; const char* name; int value, size; };
    const SectionCase sections[] = {
        {Section::S100TL, "100TL", 100, 6}, {Section::S400TR, "400TR", 400, 3},
        {Section::S300TL, "300TL", 300, 4}, {Section::S100MC, "100MC", 100, 6},
        {Section::S500ML, "500ML", 500, 2}, {Section::S200BL, "200BL", 200, 5},
    };
    for (const SectionCase& c : sections) {
        EXPECT_EQ(InfoOf(c.section).name, c.name);
        EXPECT_EQ(InfoOf(c.section).value, c.value) << c.name;
        EXPECT_EQ(InfoOf(c.section).size, c.size) << c.name;
        EXPECT_EQ(sectionSize[c.section], c.size) << c.name;
        // Numbers within a section run from 1 to its size without a gap.
        for (int n = 1; n <= c.size; ++n) {
            const SpotId id = board.FindSpot(std::string(c.name) + std::to_string(n));
            ASSERT_NE(id, kNoSpot) << c.name << n;
            EXPECT_EQ(board.spot(id).section, c.section);
            EXPECT_EQ(board.spot(id).number, n);
        }
    }
    const int points[] = {1000, 700, 500, 300, 200, 100};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(board.spot(board.FindSpot("Bottom" + std::to_string(k))).points, points[k]);
    for (int i = 0; i <= 51; ++i) EXPECT_EQ(board.spot(board.FindSpot("Dot" + std::to_string(i))).number, i);
}

TEST(Board, DirectionGroupsAndTheirNumbers) {
    // Eight directions fall into six groups, since NW, N and NE share one. The two numbers of each
    // group add up to 13, as in 3 and 10 for SW.
    struct Case { Direction d; DirectionGroup g; int small, large; };
    const Case cases[] = {
        {Direction::NW, DirectionGroup::N, 1, 12}, {Direction::N, DirectionGroup::N, 1, 12},
        {Direction::NE, DirectionGroup::N, 1, 12}, {Direction::W, DirectionGroup::W, 2, 11},
        {Direction::E, DirectionGroup::E, 6, 7},   {Direction::S, DirectionGroup::S, 4, 9},
        {Direction::SW, DirectionGroup::SW, 3, 10}, {Direction::SE, DirectionGroup::SE, 5, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupOf(c.d), c.g) << int(c.d);
        // kGroupNumbers is indexed by the group, not by the direction.
        EXPECT_EQ(kGroupNumbers[int(c.g)].small, c.small) << int(c.d);
        EXPECT_EQ(kGroupNumbers[int(c.g)].large, c.large) << int(c.d);
    }
}

} // namespace
} // namespace marvolt
