/*
 * Turns a position into a small picture once and keeps it, so that a repaint only copies an image.
 * Show() has the board canvas paint the position off screen, cuts out the frame, halves it and
 * draws the rings on top; paintEvent() then draws the result. The picture, the widget's size and
 * CentreOf() all go through the same frame and scale, which keeps the rings on their spots.
 */
#include "ui/coach/review_board.h"

#include <QCoreApplication>
#include <QPainter>

#include "game/game.h"
#include "ui/board/board_canvas.h"
#include "ui/board/layout.h"
#include "ui/access/spoken.h"

namespace marvolt {

namespace {

constexpr double kScale = 0.5;

QRectF Frame() { return layout::kBoardFrame.px().adjusted(0, 0, 1, 1); }

} // namespace

ReviewBoard::ReviewBoard(QWidget* parent) : QWidget(parent) {
    setObjectName("picReviewBoard");
    setFixedSize(sizeHint());
}

QSize ReviewBoard::sizeHint() const { return (Frame().size() * kScale).toSize() + QSize(1, 1); }

QColor ReviewBoard::MadeColour() { return QColor(160, 0, 160); }
QColor ReviewBoard::BestColour() { return QColor(0, 128, 0); }

// Moves a spot's centre from the window's coordinates to the picture's: relative to the frame's
// corner, then halved. With the frame at (20, 10), a centre at (120, 60) comes out at (50, 25).
QPointF ReviewBoard::CentreOf(SpotId spot) {
    return (layout::CircleIn(layout::SpotCircleBox(spot)).center() - Frame().topLeft()) * kScale;
}

void ReviewBoard::Show(const GameState* state, SpotId made, SpotId best) {
    // Cleared first, so that with a null state neither the old picture nor its description stays
    // behind.
    picture_ = QImage();
    setAccessibleName(QString());
    if (state) {
        // The board paints the position as the main window would, at full size; the
        // picture is its frame, halved.
        SystemSeams seams;
        const Game game(seams, *state);
        BoardCanvas canvas(game);
        canvas.resize(layout::kWindow.px().size().toSize());
        QImage full(canvas.size(), QImage::Format_RGB32);
        canvas.render(&full);
        picture_ = full.copy(Frame().toRect())
                       .scaled((Frame().size() * kScale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&picture_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const auto ring = [&](SpotId spot, const QColor& colour, Qt::PenStyle style) {
            if (spot == kNoSpot) return;
            painter.setPen(QPen(colour, 1.5, style));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(CentreOf(spot), 7, 7);
        };
        ring(best, BestColour(), Qt::SolidLine);
        // When the best was chosen, its solid ring stands alone.
        if (made != best) ring(made, MadeColour(), Qt::DashLine);
        setAccessibleName(made == best
                              ? QCoreApplication::translate("frmCoach", "The board: %1 was chosen, the best").arg(SpotName(made))
                              : QCoreApplication::translate("frmCoach", "The board: %1 was chosen, %2 was best")
                                    .arg(SpotName(made), SpotName(best)));
    }
    update();
}

void ReviewBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!picture_.isNull()) painter.drawImage(QPointF(0, 0), picture_);
}

} // namespace marvolt
