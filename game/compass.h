#pragma once
// The compass: 24 arrow strokes and 16 number labels, lit by group.
#include <array>

#include "board.h"

namespace marvolt {

// Arrow strokes, shaft first and then the two head strokes, group by group.
enum CompassLine : int {
    LnNorth, LnN1, LnN2, lnNW, LnNW1, LnNW2, LnNE, LnNE1, LnNE2,  // N group
    LnWest, LnW1, LnW2,                                            // W
    LnEast, LnE1, LnE2,                                            // E
    LnSouth, LnS1, LnS2,                                           // S
    LnSW, LnSW1, LnSW2,                                            // SW
    LnSE, LnSE1, LnSE2,                                            // SE
    kCompassLines
};

// Number labels; lbl1 and lbl12 have three elements each (0 north-west, 1 north, 2 north-east).
enum CompassLabel : int {
    lbl1_0, lbl1_1, lbl1_2, lbl12_0, lbl12_1, lbl12_2,
    lbl2, lbl11, lbl6, lbl7, lbl4, lbl9, lbl3, lbl10, lbl5, lbl8,
    kCompassLabels
};

struct CompassGroupParts {
    int firstLine, lineCount;
    int firstSmall, smallCount;  // labels of the smaller number
    int firstLarge, largeCount;  // labels of the larger number
};
constexpr std::array<CompassGroupParts, kGroups> kCompassGroupParts = {{
    {LnNorth, 9, lbl1_0, 3, lbl12_0, 3},
    {LnWest, 3, lbl2, 1, lbl11, 1},
    {LnEast, 3, lbl6, 1, lbl7, 1},
    {LnSouth, 3, lbl4, 1, lbl9, 1},
    {LnSW, 3, lbl3, 1, lbl10, 1},
    {LnSE, 3, lbl5, 1, lbl8, 1},
}};

} // namespace marvolt
