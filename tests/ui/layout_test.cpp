// The main window's layout tables: the worked examples of the board, and structural
// checks that catch a mistyped coordinate (a path line that misses its spots, a box
// in the wrong place, overlapping click targets).
#include "ui/board/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace marvolt::layout {
namespace {

const Board& B() { return Board::Get(); }

// An unknown name is recorded as a failure but does not stop the test; the caller carries on with
// kNoSpot.
SpotId Named(std::string_view name) {
    const SpotId id = B().FindSpot(name);
    EXPECT_NE(id, kNoSpot) << name;
    return id;
}

// How far a point lies outside a box, in twips, along the worse axis; 0 on or inside it.
int Distance(int x, int y, const TwipsRect& box) {
    // At most one of the two differences is positive, and the 0 wins when the point lies within
    // the box's span. For the box 4680,600 375x255 and the point 5100,700, dx is 5100 - 5055 = 45
    // and dy is 0, so the distance is 45.
    const int dx = std::max({box.left - x, 0, x - box.right()});
    const int dy = std::max({box.top - y, 0, y - box.bottom()});
    // The larger axis counts, not the sum or the diagonal: 45 off in x and 30 off in y gives 45.
    return std::max(dx, dy);
}

// Path line ends sit on the edges of their spots' boxes or just beside them: the
// furthest, LnArray 68 below "200BL1", is 105 twips off.
constexpr int kNear = 120;

// Formats a box for failure messages as left,top widthxheight, for example "4680,600 375x255".
std::string Describe(const TwipsRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) +
           "x" + std::to_string(r.height);
}

// The expected pixel values are the twips divided by 15: 4320 / 15 = 288 and 8160 / 15 = 544. The
// circle below starts at 4680 + 60 = 4740 twips, which is pixel 316, and is 255 / 15 = 17 across.
TEST(LayoutUnits, TwipsBecomePixelsAtFifteenToOne) {
    EXPECT_EQ(kWindow.px(), QRectF(114, 43, 573, 562));
    EXPECT_EQ((TwipsLine{4320, 120, 8040, 8160}.px()), QLineF(288, 8, 536, 544));
    // A 375 x 255 box holds a circle 255 across, 60 twips in from its left.
    EXPECT_EQ(CircleIn({4680, 600, 375, 255}), QRectF(316, 40, 17, 17));
    // The compass square is 2895 across, centred in Shape1's wider box.
    EXPECT_EQ(SquareIn(kShape1), QRectF(960 / 15.0, 720 / 15.0, 2895 / 15.0, 2895 / 15.0));
}

TEST(LayoutWidgets, BoxesByObjectName) {
    struct Case { std::string_view name; TwipsRect box; };
    const Case cases[] = {
        {"cmdRoll", {600, 120, 2175, 495}},      {"pctDie2", {3600, 120, 480, 480}},
        {"pctWiz", {960, 720, 2895, 3615}},      {"txtScore", {2400, 4440, 975, 420}},
        {"lblInstructions", {840, 4920, 3015, 975}}, {"lblAgain", {1680, 6840, 1425, 300}},
        {"cmdNo", {2400, 7320, 1215, 615}},      {"lblDie2", {120, 7200, 495, 195}},
        {"pctDice4", {120, 3720, 540, 540}},
    };
    for (const Case& c : cases) {
        // The lookup gives an optional, so the assertion has to come before the box is
        // dereferenced.
        const auto box = WidgetBox(c.name);
        ASSERT_TRUE(box.has_value()) << c.name;
        EXPECT_EQ(*box, c.box) << c.name << " is at " << Describe(*box);
    }
    // The lookup is exact: a different case, or a number with no widget, finds nothing rather than
    // a near match.
    EXPECT_FALSE(WidgetBox("cmdroll").has_value());
    EXPECT_FALSE(WidgetBox("pctDice0").has_value());
}

TEST(LayoutWidgets, NamesAreUniqueAndAllLieLeftOfTheBoard) {
    std::set<std::string_view> names;
    for (const NamedBox& w : kWidgets) {
        // insert reports false in its second member when the name is already in the set, which is
        // how a duplicate shows.
        EXPECT_TRUE(names.insert(w.name).second) << w.name << " twice";
        // A widget may touch the frame's left edge but not cross it.
        EXPECT_LE(w.box.right(), kBoardFrame.left) << w.name;
        EXPECT_GT(w.box.width, 0) << w.name;
        EXPECT_GT(w.box.height, 0) << w.name;
    }
}

TEST(LayoutCompass, ArrowsMeetAtTheirTipsAndStartAtTheCentre) {
    // Tips in CompassLine order: each arrow is a shaft and two head strokes.
    const int tips[8][2] = {{2400, 1320}, {1680, 1440}, {3120, 1440}, {1560, 2160},
                            {3240, 2160}, {2400, 3000}, {1680, 2880}, {3120, 2880}};
    // Halving as a double keeps the half twip of an odd width or height.
    const double cx = kShape2.left + kShape2.width / 2.0, cy = kShape2.top + kShape2.height / 2.0;
    for (int arrow = 0; arrow < 8; ++arrow) {
        const int tx = tips[arrow][0], ty = tips[arrow][1];
        for (int k = 0; k < 3; ++k) {
            // Relies on CompassLine holding three consecutive strokes for each arrow, shaft first,
            // in the order of the tips table: arrow 2 owns strokes 6, 7 and 8.
            const TwipsLine& s = CompassStroke(static_cast<CompassLine>(3 * arrow + k));
            const bool firstAtTip = s.x1 == tx && s.y1 == ty, secondAtTip = s.x2 == tx && s.y2 == ty;
            // Comparing two bools for inequality is an exclusive or: exactly one end must be at
            // the tip. A stroke that misses the tip fails, and so does one of zero length with
            // both ends there.
            EXPECT_NE(firstAtTip, secondAtTip) << "stroke " << 3 * arrow + k;
            if (k == 0) {  // the shaft's other end lies at the red centre
                // Takes whichever end is not at the tip, so a shaft may be stored in either
                // direction.
                const int ox = firstAtTip ? s.x2 : s.x1, oy = firstAtTip ? s.y2 : s.y1;
                // The tolerance is 150 twips, or 10 pixels, on each axis.
                EXPECT_LE(std::max(std::abs(ox - cx), std::abs(oy - cy)), 150) << "shaft " << arrow;
            } else {  // head strokes are short
                EXPECT_LE(std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)), 120);
            }
        }
    }
}

TEST(LayoutCompass, NumberLabelsCarryTheirNumbersBesideTheirArrowTips) {
    struct Case { CompassLabel label; std::string_view caption; int tipX, tipY; };
    const Case cases[] = {
        {lbl1_0, "1", 1680, 1440},   {lbl1_1, "1", 2400, 1320},   {lbl1_2, "1", 3120, 1440},
        {lbl12_0, "12", 1680, 1440}, {lbl12_1, "12", 2400, 1320}, {lbl12_2, "12", 3120, 1440},
        {lbl2, "2", 1560, 2160},     {lbl11, "11  ", 1560, 2160}, {lbl6, "6", 3240, 2160},
        {lbl7, "7", 3240, 2160},     {lbl4, "4", 2400, 3000},     {lbl9, "9", 2400, 3000},
        {lbl3, "3", 1680, 2880},     {lbl10, "10", 1680, 2880},   {lbl5, "5", 3120, 2880},
        {lbl8, "8", 3120, 2880},
    };
    // Ties the table to the number of labels, so a label added without a case here stops the
    // build.
    static_assert(std::size(cases) == kCompassLabels);
    for (const Case& c : cases) {
        const CaptionBox& l = CompassLabelBox(c.label);
        // Captions are compared whole, including the two trailing spaces of lbl11.
        EXPECT_EQ(l.caption, c.caption) << "label " << c.label;
        // Measured from the tip to the nearest edge of the box, not to its centre. For lbl12_2 the
        // tip 3120,1440 is 240 left of the box and 285 below it, so the distance is 285.
        EXPECT_LE(Distance(c.tipX, c.tipY, l.box), 360) << "label " << c.label;
        EXPECT_EQ(l.box.height, 195) << "label " << c.label;
    }
    EXPECT_EQ(CompassLabelBox(lbl12_2).box, (TwipsRect{3360, 960, 255, 195}));
    EXPECT_EQ(CompassLabelBox(lbl11).box, (TwipsRect{1080, 2040, 270, 195}));
}

TEST(LayoutSpots, WorkedExampleBoxes) {
    struct Case { std::string_view spot; TwipsRect target; };
    const Case cases[] = {
        {"Dot17", {6960, 3000, 135, 135}},   {"100MC3", {6840, 4320, 375, 255}},
        {"Top1", {4680, 600, 375, 255}},     {"Top6", {7320, 600, 375, 255}},
        {"400TR1", {6840, 1440, 375, 255}},  {"300TL1", {4680, 2400, 375, 255}},
        {"Dot0", {6480, 1080, 135, 135}},    {"Dot45", {6960, 6600, 135, 135}},
        {"200BL5", {5760, 6960, 375, 255}},  {"Bottom0", {4680, 7440, 375, 255}},
        {"Bottom5", {7320, 7440, 375, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpotTargetBox(Named(c.spot)), c.target) << c.spot << " is at "
                                                          << Describe(SpotTargetBox(Named(c.spot)));
}

TEST(LayoutSpots, EveryCircleOfAColumnIsCentredOnOneLine) {
    // Indexed by column, in twips. The halves come from odd widths: Top1 gives 4680 + 375 / 2 =
    // 4867.5, and Dot0 gives 6480 + 135 / 2 = 6547.5.
    const double centreX[kColumns] = {4867.5, 5347.5, 5947.5, 6547.5, 7027.5, 7507.5};
    for (SpotId id = 0; id < kSpots; ++id) {
        const Spot& s = B().spot(id);
        const QRectF circle = CircleIn(SpotCircleBox(id));
        EXPECT_DOUBLE_EQ(circle.center().x() * kTwipsPerPixel, centreX[s.column]) << s.name;
        // A dot's 135 twips make 9 pixels; the other spots' 255 make 17.
        EXPECT_DOUBLE_EQ(circle.width(), s.kind == SpotKind::Dot ? 9 : 17) << s.name;
        // The circle sits inside the click target, so a click on it reaches the spot.
        EXPECT_TRUE(SpotTargetBox(id).px().contains(circle)) << s.name;
    }
}

TEST(LayoutSpots, Dot45CircleLinesUpWithItsRow) {
    const SpotId dot45 = Named("Dot45");
    // This spot's circle box is taller than its click target. A 135 circle centred in the 375
    // height starts at 6480 + (375 - 135) / 2 = 6600, which is the target's own top, so both end
    // up in the same place.
    EXPECT_EQ(SpotCircleBox(dot45), (TwipsRect{6960, 6480, 135, 375}));
    EXPECT_NE(SpotCircleBox(dot45), SpotTargetBox(dot45));
    const QRectF circle = CircleIn(SpotCircleBox(dot45));
    EXPECT_EQ(circle, SpotTargetBox(dot45).px());
    // Only top and height are compared, because the neighbours stand in other columns.
    for (std::string_view neighbour : {"Dot44", "Dot46"}) {
        const QRectF other = CircleIn(SpotCircleBox(Named(neighbour)));
        EXPECT_DOUBLE_EQ(circle.top(), other.top()) << neighbour;
        EXPECT_DOUBLE_EQ(circle.height(), other.height()) << neighbour;
    }
}

TEST(LayoutSpots, ClickTargetsLieInTheFrameAndNeverOverlap) {
    for (SpotId a = 0; a < kSpots; ++a) {
        const TwipsRect ra = SpotTargetBox(a);
        EXPECT_TRUE(ra.left > kBoardFrame.left && ra.right() < kBoardFrame.right() &&
                    ra.top > kBoardFrame.top && ra.bottom() < kBoardFrame.bottom())
            << B().spot(a).name;
        // Starting at a + 1 visits each pair once and never compares a spot with itself.
        for (SpotId b = a + 1; b < kSpots; ++b) {
            const TwipsRect rb = SpotTargetBox(b);
            // Two boxes overlap only if their ranges cross on both axes. The strict comparisons
            // let boxes that merely share an edge pass.
            const bool overlap = ra.left < rb.right() && rb.left < ra.right() &&
                                 ra.top < rb.bottom() && rb.top < ra.bottom();
            EXPECT_FALSE(overlap) << B().spot(a).name << " and " << B().spot(b).name;
        }
    }
}

TEST(LayoutSpots, PointsFindTheSpotWhoseTargetHoldsThem) {
    for (SpotId id = 0; id < kSpots; ++id) {
        const QRectF r = SpotTargetBox(id).px();
        EXPECT_EQ(SpotAtPoint(r.center()), id) << B().spot(id).name;
        // Targets include their top left corner and exclude their bottom right one. For Top1,
        // pixel 312,40 is a hit and 337,57 is not.
        EXPECT_EQ(SpotAtPoint(r.topLeft()), id) << B().spot(id).name;
        EXPECT_NE(SpotAtPoint(r.bottomRight()), id) << B().spot(id).name;  // just outside
    }
    // Gaps, in twips: between two top circles, between rows, on a value label, the compass.
    const QPointF gaps[] = {{5100, 700}, {4867, 950}, {5347, 1450}, {6400, 1150},
                            {2400, 2160}, {4400, 4000}, {7900, 7500}};
    // The points are listed in twips, but SpotAtPoint takes pixels.
    for (const QPointF& g : gaps)
        EXPECT_EQ(SpotAtPoint(g / kTwipsPerPixel), kNoSpot) << g.x() << "," << g.y();
}

// The two cells a path line joins, the upper (for lnAcross the left) first.
struct CellPair { int r1, c1, r2, c2; };
// Works out the joined cells from the element number alone, independently of the coordinate table,
// so the two can be checked against each other.
CellPair CellsOf(PathLineId id) {
    const int e = id.element;
    // Across has five lines a row and starts at row 1: element 11 joins (3,1) and (3,2). Array has
    // six a row, one for each column. Right and Left have five, slanting down to the next or the
    // previous column: Right 48 joins (9,3) and (10,4), Left 0 joins (0,1) and (1,0).
    switch (id.array) {
    case LineArray::Across: return {e / 5 + 1, e % 5, e / 5 + 1, e % 5 + 1};
    case LineArray::Array: return {e / 6, e % 6, e / 6 + 1, e % 6};
    case LineArray::Right: return {e / 5, e % 5, e / 5 + 1, e % 5 + 1};
    case LineArray::Left: return {e / 5, e % 5 + 1, e / 5 + 1, e % 5};
    }
    return {};
}

TEST(LayoutPathLines, WorkedExamplesJoinTheirSpots) {
    struct Case { std::string_view from, to; PathLineId line; };
    const Case cases[] = {
        {"Top1", "100TL1", {LineArray::Array, 0}},
        {"Dot33", "Dot38", {LineArray::Right, 48}},
        {"Dot6", "Dot7", {LineArray::Across, 11}},
        {"Top2", "100TL1", {LineArray::Left, 0}},
    };
    for (const Case& c : cases) {
        const Move* move = B().FindLink(B().FindSpot(c.from), B().FindSpot(c.to));
        // Stops the test here when the board has no such link, since the next check reads through
        // the pointer.
        ASSERT_NE(move, nullptr) << c.from << "-" << c.to;
        EXPECT_EQ(move->line, FlatLine(c.line)) << c.from << "-" << c.to;
        const TwipsLine& l = PathLineEnds(c.line);
        EXPECT_LE(Distance(l.x1, l.y1, SpotCircleBox(Named(c.from))), kNear) << c.from;
        EXPECT_LE(Distance(l.x2, l.y2, SpotCircleBox(Named(c.to))), kNear) << c.to;
    }
}

TEST(LayoutPathLines, EveryLineRunsFromItsUpperSpotToItsLowerSpot) {
    for (int flat = 0; flat < kPathLines; ++flat) {
        // Turns the running number over all four arrays back into an array and an element.
        const PathLineId id = LineOf(flat);
        const CellPair cells = CellsOf(id);
        const TwipsLine& l = PathLineEnds(flat);
        const SpotId upper = SpotAt(cells.r1, cells.c1), lower = SpotAt(cells.r2, cells.c2);
        const std::string what = "line " + std::to_string(flat) + " " +
                                 std::string(B().spot(upper).name) + "-" +
                                 std::string(B().spot(lower).name);
        EXPECT_LE(Distance(l.x1, l.y1, SpotCircleBox(upper)), kNear) << what;
        EXPECT_LE(Distance(l.x2, l.y2, SpotCircleBox(lower)), kNear) << what;
        // The distance checks allow 120 twips at each end, so a slightly crooked line could pass
        // them. Here Across must be exactly level and Array exactly upright, while the slanted
        // ones must run the right way: Left goes down with x falling.
        switch (id.array) {
        case LineArray::Across: EXPECT_TRUE(l.y1 == l.y2 && l.x1 < l.x2) << what; break;
        case LineArray::Array: EXPECT_TRUE(l.x1 == l.x2 && l.y1 < l.y2) << what; break;
        case LineArray::Right: EXPECT_TRUE(l.x1 < l.x2 && l.y1 < l.y2) << what; break;
        case LineArray::Left: EXPECT_TRUE(l.x1 > l.x2 && l.y1 < l.y2) << what; break;
        }
    }
}

TEST(LayoutSections, OutlinesEncloseTheirSpotsAndLabelsShowTheirValue) {
    ASSERT_EQ(SectionOutlines().size(), static_cast<size_t>(kSections));
    for (const SectionOutline& o : SectionOutlines()) {
        const SectionInfo& info = InfoOf(o.section);
        // The element's offset from the start of the table is its index, which must equal its
        // Section value. This needs o to be a reference into the table, not a copy.
        EXPECT_EQ(&o - SectionOutlines().data(), static_cast<int>(o.section)) << "not in Section order";
        EXPECT_EQ(o.label.caption, std::to_string(info.value)) << info.name;
        EXPECT_EQ(o.label.box.width, 375);
        EXPECT_EQ(o.label.box.height, 255);
        ASSERT_FALSE(o.lines.empty()) << info.name;
        // The bounds start inside out, each side at the opposite edge of the frame, so the first
        // line pulls them into place. With no lines they would stay inverted, hence the assertion
        // above.
        int left = kBoardFrame.right(), right = kBoardFrame.left;
        int top = kBoardFrame.bottom(), bottom = kBoardFrame.top;
        for (const NamedLine& n : o.lines) {
            left = std::min({left, n.line.x1, n.line.x2});
            right = std::max({right, n.line.x1, n.line.x2});
            top = std::min({top, n.line.y1, n.line.y2});
            bottom = std::max({bottom, n.line.y1, n.line.y2});
        }
        const TwipsRect bounds = {left, top, right - left, bottom - top};
        EXPECT_TRUE(left > kBoardFrame.left && right < kBoardFrame.right() &&
                    top > kBoardFrame.top && bottom < kBoardFrame.bottom())
            << info.name;
        int spots = 0;
        for (SpotId id = 0; id < kSpots; ++id) {
            if (B().spot(id).section != o.section) continue;
            ++spots;
            // Back in twips, where the cast drops any half: a centre at 4867.5 is tested as 4867.
            const QPointF c = SpotTargetBox(id).px().center() * kTwipsPerPixel;
            // The test is against the rectangle around all the outline's lines, with points on its
            // edge counting as inside.
            EXPECT_EQ(Distance(int(c.x()), int(c.y()), bounds), 0) << B().spot(id).name;
        }
        EXPECT_EQ(spots, info.size) << info.name;
        // The value label lies between the section's spots, inside the outline too.
        EXPECT_EQ(Distance(o.label.box.left, o.label.box.top, bounds), 0) << info.name;
    }
}

TEST(LayoutBoard, FrameLinesAreTheFourSidesOfTheFrame) {
    const TwipsRect f = kBoardFrame;
    // The order top, bottom, left, right, and the direction of each line, must match kFrameLines,
    // since whole lines are compared.
    const TwipsLine sides[4] = {{f.left, f.top, f.right(), f.top},
                                {f.left, f.bottom(), f.right(), f.bottom()},
                                {f.left, f.top, f.left, f.bottom()},
                                {f.right(), f.top, f.right(), f.bottom()}};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(kFrameLines[k].line, sides[k]) << kFrameLines[k].name;
    // The sides above are derived from the frame itself, so these fixed numbers are what pin its
    // far edges.
    EXPECT_EQ(f.right(), 8040);
    EXPECT_EQ(f.bottom(), 8160);
}

} // namespace
} // namespace marvolt::layout
