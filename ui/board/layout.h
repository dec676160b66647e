#pragma once
// Every coordinate of the main window, in twips (1/1440 inch) as the window was
// designed, in one place. Painting, hit testing and the tests all read these
// tables; twips become logical pixels (15 to a pixel at 96 dpi) only through
// px() and the helpers below, so no other file carries a conversion of its own.
#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/board.h"
#include "game/compass.h"

namespace marvolt::layout {

constexpr double kTwipsPerPixel = 15.0;

// A box: left, top, width x height.
struct TwipsRect {
    int left, top, width, height;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr QRectF px() const {
        return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                height / kTwipsPerPixel};
    }
    friend constexpr bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// A line from x1,y1 to x2,y2.
struct TwipsLine {
    int x1, y1, x2, y2;
    constexpr QLineF px() const {
        return {x1 / kTwipsPerPixel, y1 / kTwipsPerPixel, x2 / kTwipsPerPixel,
                y2 / kTwipsPerPixel};
    }
    friend constexpr bool operator==(const TwipsLine&, const TwipsLine&) = default;
};

struct NamedBox {
    std::string_view name;  // the control's objectName
    TwipsRect box;
};

struct NamedLine {
    std::string_view name;
    TwipsLine line;
};

// A label: its name, its design box (auto-sized labels take their caption's size,
// but keep this top-left corner) and its caption, spaces and all.
struct CaptionBox {
    std::string_view name;
    TwipsRect box;
    std::string_view caption;
};

// Circles and squares are drawn with a side equal to the shorter side of their box,
// centred in the box: a 375 x 255 box holds a circle 255 across, 60 twips in from its left.
QRectF SquareIn(const TwipsRect& box);
inline QRectF CircleIn(const TwipsRect& box) { return SquareIn(box); }

// ---- The window ----

// In the game's English, translated with the main window's name as context.
inline constexpr std::string_view kCaption = QT_TRANSLATE_NOOP("frmDice", "The Marvolt Wizard");
// Screen position and client size; 573 x 562 pixels.
inline constexpr TwipsRect kWindow = {1710, 645, 8595, 8430};

// ---- Left half: the real widgets ----

// The controls of the left half by objectName. The six hidden source pictures of the
// dice, control array pctDice 1 to 6, are named "pctDice1" to "pctDice6".
inline constexpr std::array<NamedBox, 20> kWidgets = {{
    {"cmdRoll", {600, 120, 2175, 495}},
    {"pctDie", {3000, 120, 480, 480}},
    {"pctDie2", {3600, 120, 480, 480}},
    {"pctWiz", {960, 720, 2895, 3615}},
    {"Label2", {1560, 4440, 720, 300}},
    {"txtScore", {2400, 4440, 975, 420}},
    {"lblInstructions", {840, 4920, 3015, 975}},
    {"lblEnd", {840, 6000, 3015, 1215}},
    {"lblAgain", {1680, 6840, 1425, 300}},
    {"cmdYes", {960, 7320, 1215, 615}},
    {"cmdNo", {2400, 7320, 1215, 615}},
    {"lblDie", {120, 6480, 375, 495}},
    {"lblDie2", {120, 7200, 495, 195}},
    {"lblTotal", {120, 5880, 495, 495}},
    {"pctDice1", {120, 1320, 540, 540}},
    {"pctDice2", {120, 2040, 540, 540}},
    {"pctDice3", {120, 2880, 540, 540}},
    {"pctDice4", {120, 3720, 540, 540}},
    {"pctDice5", {120, 4440, 540, 540}},
    {"pctDice6", {120, 5160, 540, 540}},
}};

// Where a translation's caption needs more room than the English one, its box in that
// language: "Punkte" and "Puntos" beside the score box need 53 and 54 pixels where
// "Score" has 48, so their box reaches further right, short of the score box, which
// keeps its place. The auto-sized label takes its caption's width from the same corner.
struct LanguageBox {
    std::string_view language;  // "de"
    NamedBox widget;
};
inline constexpr std::array<LanguageBox, 2> kLanguageBoxes = {{
    {"de", {"Label2", {1560, 4440, 795, 300}}},
    {"es", {"Label2", {1560, 4440, 810, 300}}},
}};

// The box of the widget of that objectName, in the layout of that language ("en": the
// design's own); none for a name not in kWidgets.
constexpr std::optional<TwipsRect> WidgetBox(std::string_view objectName, std::string_view language = "en") {
    for (const LanguageBox& l : kLanguageBoxes)
        if (l.language == language && l.widget.name == objectName) return l.widget.box;
    for (const NamedBox& w : kWidgets)
        if (w.name == objectName) return w.box;
    return std::nullopt;
}

// ---- The compass ----

// Shape1's box; the square outline drawn in it (SquareIn) is 960..3855 x 720..3615.
inline constexpr TwipsRect kShape1 = {840, 720, 3135, 2895};
// Shape2, the red circle at the centre.
inline constexpr TwipsRect kShape2 = {2280, 2040, 255, 255};

const TwipsLine& CompassStroke(CompassLine line);
// Name "lbl1" etc. (the element follows from the CompassLabel), box and caption.
const CaptionBox& CompassLabelBox(CompassLabel label);

// ---- Right half: frame and captions ----

inline constexpr TwipsRect kBoardFrame = {4320, 120, 3720, 8040};  // 4320,120 to 8040,8160
// The frame's four white lines: top, bottom, left, right.
inline constexpr std::array<NamedLine, 4> kFrameLines = {{
    {"Line54", {4320, 120, 8040, 120}},
    {"Line55", {4320, 8160, 8040, 8160}},
    {"Line1", {4320, 120, 4320, 8160}},
    {"Line53", {8040, 120, 8040, 8160}},
}};
// The numbers of the six top circles and the points of the six bottom spots.
inline constexpr CaptionBox kLabel1 = {"Label1", {4800, 240, 2790, 300}, "1     2     3     4     5     6"};
inline constexpr CaptionBox kLabel12 = {"Label12", {4560, 7800, 3255, 240},
                                        "1000  700    500    300  200  100  "};

// ---- Right half: spots ----

// The box of a spot's click target, from its kind, column and row.
TwipsRect SpotTargetBox(SpotId id);
// The box of its spot circle: the target's box, except for Dot45, whose shape box is
// 135 taller but whose circle lands in line with the rest of row 12.
TwipsRect SpotCircleBox(SpotId id);
// The spot whose click target contains the point (logical pixels), or kNoSpot.
// A target takes its pixels [left, right) x [top, bottom).
SpotId SpotAtPoint(QPointF px);

// ---- Right half: scoring sections ----

// A section's dotted outline and its value label (375 x 255). The two rectangular
// outlines, Shape3 (100TL) and Shape24 (500ML), are given as their four sides, each
// named after the shape, so every outline paints the same way: as lines.
struct SectionOutline {
    Section section;
    std::span<const NamedLine> lines;
    CaptionBox label;
};
// The six sections in Section order.
std::span<const SectionOutline> SectionOutlines();

// ---- Right half: path lines ----

// The ends of a path line by its flat index (see FlatLine): x1,y1 is the upper end,
// for lnAcross the left one.
const TwipsLine& PathLineEnds(int flat);
inline const TwipsLine& PathLineEnds(PathLineId id) { return PathLineEnds(FlatLine(id)); }

} // namespace marvolt::layout
