// The coach's marks on the board: every offered spot and the ball in play carry one,
// a move the warning holds a ring of its own, and no mark covers a design text, a
// widget or a circle's outline.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <random>

#include "game/forced_seams.h"
#include "game/game.h"
#include "ui/board/board_canvas.h"
#include "ui/board/fonts.h"
#include "ui/board/layout.h"
#include "ui/board/spot_marks.h"

namespace marvolt::test {
namespace {

QImage Shot(BoardCanvas& canvas) {
    QImage image(canvas.size(), QImage::Format_RGB32);
    canvas.render(&image);
    return image;
}

// Pixels of the colour (give or take the antialiasing) on the ring around a spot.
int MarkPixels(const QImage& shot, SpotId spot, const QColor& colour) {
    const QRect box = MarkRing(spot).adjusted(-2, -2, 2, 2).toAlignedRect();
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = shot.pixelColor(x, y);
            n += std::abs(p.red() - colour.red()) < 50 && std::abs(p.green() - colour.green()) < 50 &&
                 std::abs(p.blue() - colour.blue()) < 50;
        }
    return n;
}

TEST(SpotMarks, MarkEveryOfferedSpotAndTheBallAndCoverNothingTheGameShows) {
    InstallDesignFonts();
    std::mt19937 random(3);
    int positions = 0;
    for (int g = 0; g < 6; ++g) {
        ForcedSeams seams;
        Game game(seams);
        BoardCanvas canvas(game);
        canvas.resize(layout::kWindow.px().size().toSize());
        while (!game.IsOver()) {
            if (game.state().cmdRollEnabled) {
                game.RollDiceWithFaces(int(random() % 6) + 1, int(random() % 6) + 1);
                continue;
            }
            canvas.SetCoachMarks(false);
            const QImage plain = Shot(canvas);
            canvas.SetCoachMarks(true);
            const QImage marked = Shot(canvas);
            // Whatever changed lies where a mark may go.
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    if (plain.pixel(x, y) != marked.pixel(x, y)) {
                        ASSERT_TRUE(MarkRoom().contains(QPoint(x, y))) << "game " << g << " at " << x << "," << y;
                    }
            const SpotList choices = game.Choices();
            for (const SpotId spot : choices)
                EXPECT_GT(MarkPixels(marked, spot, OfferedMarkColour()), 6) << Board::Get().spot(spot).name;
            if (const SpotId ball = game.state().positionSpot; ball != kNoSpot) {
                EXPECT_GT(MarkPixels(marked, ball, BallMarkColour()), 10) << Board::Get().spot(ball).name;
            }
            // A move the warning holds: its own ring, in place of the offered one, in the same room.
            const SpotId held = choices[int(random() % unsigned(choices.size()))];
            canvas.SetHeldSpot(held);
            const QImage holding = Shot(canvas);
            canvas.SetHeldSpot(kNoSpot);
            EXPECT_GT(MarkPixels(holding, held, HeldMarkColour()), 10) << Board::Get().spot(held).name;
            EXPECT_EQ(MarkPixels(marked, held, HeldMarkColour()), 0) << Board::Get().spot(held).name;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    if (plain.pixel(x, y) != holding.pixel(x, y)) {
                        ASSERT_TRUE(MarkRoom().contains(QPoint(x, y))) << "game " << g << " at " << x << "," << y;
                    }
            ++positions;
            game.ClickTarget(choices[int(random() % unsigned(choices.size()))]);
        }
    }
    EXPECT_GT(positions, 100);
}

// The room for marks leaves out every text and widget box and every circle's edge.
TEST(SpotMarks, TheRoomLeavesOutEveryCircleOutline) {
    for (SpotId id = 0; id < kSpots; ++id) {
        const QRectF c = layout::CircleIn(layout::SpotCircleBox(id));
        for (const QPointF p : {QPointF(c.center().x(), c.top()), QPointF(c.center().x(), c.bottom() - 0.5),
                                QPointF(c.left(), c.center().y()), QPointF(c.right() - 0.5, c.center().y())})
            EXPECT_FALSE(MarkRoom().contains(p.toPoint())) << Board::Get().spot(id).name;
    }
    for (const char* widget : {"cmdRoll", "txtScore", "lblInstructions"})
        EXPECT_FALSE(MarkRoom().intersects(layout::WidgetBox(widget)->px().toAlignedRect())) << widget;
}

} // namespace
} // namespace marvolt::test
