/*
 * Sorts a skill figure into a band by cutting the scale of measured reference players at the
 * midpoints between neighbours.
 */
#include "hint/marks.h"

#include <limits>

namespace marvolt::hint {

// Measured by bench/coach_marks (the command and its seeds are in docs/).
const std::array<SkillReference, kSkillBands> kSkillReferences = {{
    {SkillBand::Coach, 0, 0},
    {SkillBand::TableGreedy, 1348, 79},
    {SkillBand::Greedy, 2819, 139},
    {SkillBand::Random, 3907, 148},
}};

double UpperLimitOf(SkillBand band) {
    const int i = static_cast<int>(band);
    if (i + 1 >= kSkillBands) return std::numeric_limits<double>::max();
    // Coach at 0 and TableGreedy at 1348 meet at 674: 673 is still Coach, 674 already TableGreedy.
    return (kSkillReferences[std::size_t(i)].skill + kSkillReferences[std::size_t(i) + 1].skill) / 2;
}

SkillBand BandOf(double skill) {
    for (const SkillReference& r : kSkillReferences)
        if (skill < UpperLimitOf(r.band)) return r.band;
    return SkillBand::Random;
}

} // namespace marvolt::hint
