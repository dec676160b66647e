#pragma once
// How a test prints a reason: its kind and fields by name. Every test file that
// compares reasons includes it, so that gtest prints them alike everywhere.
#include <ostream>
#include <string_view>

#include "hint/reasons.h"

namespace marvolt::hint {

inline void PrintTo(const Reason& r, std::ostream* os) {
    const auto name = [](SpotId s) { return s == kNoSpot ? std::string_view("none") : Board::Get().spot(s).name; };
    *os << NameOf(r.kind) << (r.blue ? " (blue)" : " (yellow)") << " spot " << name(r.spot) << " other "
        << name(r.otherSpot) << " section " << int(r.section) << " sections " << int(r.sections) << " points "
        << r.points << " other " << r.otherPoints << " score " << r.score << (r.gameOver ? " game over" : "")
        << (r.doubled ? " doubled" : "");
}

} // namespace marvolt::hint
