#pragma once
// What differs between two game states, said in the game's own names: what a
// test prints when two states it expects equal are not.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/game_state.h"

namespace marvolt {

namespace state_diff {

template <std::size_t N>
void Put(std::ostream& out, const FixedText<N>& s) {
    out << '"' << s << '"';
}
inline void Put(std::ostream& out, Palette p) { out << "palette " << static_cast<int>(p); }
inline void Put(std::ostream& out, const PathLineState& l) {
    out << (l.visible ? "shown" : "hidden") << ", palette " << static_cast<int>(l.colour);
}
inline void Put(std::ostream& out, const GameState::DiceNumbers& d) {
    out << "die1 " << +d.die1 << ", die2 " << +d.die2 << ", total " << +d.total << ", thrown bits " << d.thrown << ", permitted ways " << +d.permits;
}
inline void Put(std::ostream& out, const Message& m) {
    out << "message " << static_cast<int>(m.id) << " (" << m.numbers[0] << ", " << m.numbers[1] << ')';
}
template <typename T>
    requires std::is_arithmetic_v<T>
void Put(std::ostream& out, T value) {
    out << +value;
}

// Appends a line for each difference, up to `limit` lines in all.
template <typename T>
void Differ(std::vector<std::string>& out, std::size_t limit, std::string_view name, const T& a, const T& b) {
    if (a == b || out.size() >= limit) return;
    std::ostringstream line;
    line << name << ": ";
    Put(line, a);
    line << " vs ";
    Put(line, b);
    out.push_back(line.str());
}

// An array says each differing element, a spot's by the spot's name.
template <typename T, std::size_t N>
void Differ(std::vector<std::string>& out, std::size_t limit, std::string_view name, const std::array<T, N>& a,
            const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N && out.size() < limit; ++i) {
        if (a[i] == b[i]) continue;
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of + here.
        std::string element(name);
        element += '[';
        element += std::to_string(i);
        if (N == static_cast<std::size_t>(kSpots)) {
            element += ' ';
            element += Board::Get().spot(int(i)).name;
        }
        element += ']';
        Differ(out, limit, element, a[i], b[i]);
    }
}

} // namespace state_diff

// Every field, in declaration order, that differs between the two states, with
// both values: at most `limit` lines.
inline std::vector<std::string> Differences(const GameState& a, const GameState& b, std::size_t limit = 1000) {
    std::vector<std::string> out;
    // One binding per field: this stops compiling when GameState gains or loses one,
    // until the list below follows.
    [[maybe_unused]] const auto& [
        f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21,
        f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41,
        f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57] = a;
#define MARVOLT_FIELD(name) state_diff::Differ(out, limit, #name, a.name, b.name);
    MARVOLT_FIELD(strPosition)
    MARVOLT_FIELD(positionSpot)
    MARVOLT_FIELD(strBall)
    MARVOLT_FIELD(blnYellowStuck)
    MARVOLT_FIELD(intScore)
    MARVOLT_FIELD(intFilled100TL)
    MARVOLT_FIELD(intFilled400TR)
    MARVOLT_FIELD(intFilled300TL)
    MARVOLT_FIELD(intFilled100MC)
    MARVOLT_FIELD(intFilled500ML)
    MARVOLT_FIELD(intFilled200BL)
    MARVOLT_FIELD(intYellowSections)
    MARVOLT_FIELD(intBlueSections)
    MARVOLT_FIELD(blnBlue100TL)
    MARVOLT_FIELD(blnYellow100TL)
    MARVOLT_FIELD(blnBlue400TR)
    MARVOLT_FIELD(blnYellow400TR)
    MARVOLT_FIELD(blnBlue300TL)
    MARVOLT_FIELD(blnYellow300TL)
    MARVOLT_FIELD(blnBlue100MC)
    MARVOLT_FIELD(blnYellow100MC)
    MARVOLT_FIELD(blnBlue500ML)
    MARVOLT_FIELD(blnYellow500ML)
    MARVOLT_FIELD(blnBlue200BL)
    MARVOLT_FIELD(blnYellow200BL)
    MARVOLT_FIELD(intYellowBonus)
    MARVOLT_FIELD(intBlueBonus)
    MARVOLT_FIELD(blnYellowStart)
    MARVOLT_FIELD(blnBlueStart)
    MARVOLT_FIELD(blnNorth)
    MARVOLT_FIELD(blnWest)
    MARVOLT_FIELD(blnEast)
    MARVOLT_FIELD(blnSouth)
    MARVOLT_FIELD(blnSouthWest)
    MARVOLT_FIELD(blnSouthEast)
    MARVOLT_FIELD(blnMoveFound)
    MARVOLT_FIELD(blnWizardShown)
    MARVOLT_FIELD(intDice)
    MARVOLT_FIELD(spotColour)
    MARVOLT_FIELD(targetEnabled)
    MARVOLT_FIELD(pathLines)
    MARVOLT_FIELD(lblDie)
    MARVOLT_FIELD(lblDie2)
    MARVOLT_FIELD(lblTotal)
    MARVOLT_FIELD(lblInstructions)
    MARVOLT_FIELD(lblEnd)
    MARVOLT_FIELD(instructionsMessage)
    MARVOLT_FIELD(endMessage)
    MARVOLT_FIELD(txtScore)
    MARVOLT_FIELD(compassLines)
    MARVOLT_FIELD(compassLabels)
    MARVOLT_FIELD(dieFace)
    MARVOLT_FIELD(pctWizVisible)
    MARVOLT_FIELD(lblAgainVisible)
    MARVOLT_FIELD(cmdYesVisible)
    MARVOLT_FIELD(cmdNoVisible)
    MARVOLT_FIELD(cmdRollEnabled)
    MARVOLT_FIELD(diceNumbers)
#undef MARVOLT_FIELD
    if (out.empty() && !(a == b)) out.push_back("the states differ where no field does");
    return out;
}

// Empty when the states are equal, else their first difference.
inline std::string FirstDifference(const GameState& a, const GameState& b) {
    if (a == b) return {};
    return Differences(a, b, 1).front();
}

// Every difference, a line each, for a failure message.
inline std::string DescribeChanges(const GameState& from, const GameState& to) {
    std::string text;
    for (const std::string& line : Differences(from, to)) text += line + "\n";
    return text.empty() ? "nothing\n" : text;
}

// A state as what sets it apart from a new game.
inline std::string Describe(const GameState& g) { return DescribeChanges(GameState{}, g); }

} // namespace marvolt
