#include "ui/board/board_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "ui/board/fonts.h"
#include "ui/board/hint_paint.h"
#include "ui/board/layout.h"
#include "ui/board/spot_marks.h"

namespace marvolt {

namespace {

QColor ColourOf(Palette p) {
    const Rgb rgb = RgbOf(p);
    return QColor(rgb.r, rgb.g, rgb.b);
}

const QColor kBlack(0, 0, 0);

// Lines are drawn aliased, a pixel wide, so a path line keeps its exact colour;
// offsetting by half a pixel puts the stroke on the pixels the twips name, at any scale.
void DrawLine(QPainter& painter, const layout::TwipsLine& line) {
    const QLineF l = line.px();
    painter.drawLine(l.translated(0.5, 0.5));
}

// A circle (or square) one pixel inside its box's square, so its one-pixel border
// lies on the box's edge pixels; antialiased so it stays round at high resolution.
QRectF OutlineRect(const QRectF& square) { return square.adjusted(0.5, 0.5, -0.5, -0.5); }

// An auto-sized label: its box is its caption's size at the label's top-left corner.
QRectF AutoSizedBox(const QFontMetricsF& metrics, const layout::CaptionBox& label) {
    const QRectF design = label.box.px();
    const QString caption = QString::fromUtf8(label.caption.data(), int(label.caption.size()));
    return QRectF(design.topLeft(), QSizeF(metrics.horizontalAdvance(caption), metrics.height()));
}

void DrawCaption(QPainter& painter, const QRectF& box, std::string_view caption) {
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromUtf8(caption.data(), int(caption.size())));
}

} // namespace

SpotId FocusSpot(const Game& game) {
    if (const SpotId ball = game.state().positionSpot; ball != kNoSpot) return ball;
    const SpotList choices = game.Choices();
    return choices.empty() ? kNoSpot : choices[0];
}

BoardCanvas::BoardCanvas(const Game& game, QWidget* parent) : QWidget(parent), game_(&game) {
    setObjectName("board");
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No focus policy: a click never gives the board the focus, and Qt never hands it
    // the focus from Roll; the window gives it when Roll is disabled (DiceWindow::Render).
}

void BoardCanvas::SetFocusSpot(SpotId spot) {
    if (spot == focusSpot_) return;
    focusSpot_ = spot;
    update();
}

void BoardCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // Qt tells listeners of the canvas's focus after this handler; the spot's comes next.
    QTimer::singleShot(0, this, [this] { Q_EMIT focusChanged(); });
}

void BoardCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    Q_EMIT focusChanged();
}

void BoardCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kWindowGrey);
    PaintCompass(painter);
    PaintBoard(painter);
    // The window's keyboard focus flag, as for its buttons (ui/board/keyboard_focus.h).
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange) && focusSpot_ != kNoSpot) {
        // A dotted square around the spot's box, clear of its circle.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kBlack, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(layout::SpotTargetBox(focusSpot_).px().toRect().adjusted(-2, -2, 1, 1));
    }
    if (coachMarks_) PaintSpotMarks(painter, *game_, hint_ ? hint_->best : kNoSpot, held_);
    else if (hint_) PaintHint(painter, *hint_);
}

void BoardCanvas::SetCoachMarks(bool on) {
    if (on == coachMarks_) return;
    coachMarks_ = on;
    update();
}

void BoardCanvas::SetHeldSpot(SpotId spot) {
    if (spot == held_) return;
    held_ = spot;
    update();
}

void BoardCanvas::ShowHint(std::optional<HintPlacement> marks) {
    if (!marks && !hint_) return;
    hint_ = std::move(marks);
    update();
}

void BoardCanvas::PaintCompass(QPainter& painter) const {
    // Square, then the red centre, then the strokes, then the number labels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kBlack, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(OutlineRect(layout::SquareIn(layout::kShape1)));

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(ColourOf(Palette::LightRed));
    painter.drawEllipse(OutlineRect(layout::CircleIn(layout::kShape2)));

    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < kCompassLines; ++i) {
        painter.setPen(QPen(ColourOf(game_->state().compassLines[i]), 1));
        DrawLine(painter, layout::CompassStroke(static_cast<CompassLine>(i)));
    }

    static const QFont font = DesignFont(8.25);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.setPen(kBlack);
    for (int i = 0; i < kCompassLabels; ++i) {
        const layout::CaptionBox& label = layout::CompassLabelBox(static_cast<CompassLabel>(i));
        const QRectF box = AutoSizedBox(metrics, label);
        painter.fillRect(box, ColourOf(game_->state().compassLabels[i]));
        DrawCaption(painter, box, label.caption);
    }
}

void BoardCanvas::PaintBoard(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The frame is drawn in white whatever its lines' colour.
    painter.setPen(QPen(Qt::white, 1));
    for (const layout::NamedLine& line : layout::kFrameLines) DrawLine(painter, line.line);

    static const QFont topNumbers = DesignFont(12, true);
    static const QFont bottomPoints = DesignFont(9.75, true);
    static const QFont values = DesignFont(8.25, true);
    painter.setPen(kBlack);
    painter.setFont(topNumbers);
    DrawCaption(painter, AutoSizedBox(QFontMetricsF(topNumbers), layout::kLabel1), layout::kLabel1.caption);
    painter.setFont(bottomPoints);
    DrawCaption(painter, AutoSizedBox(QFontMetricsF(bottomPoints), layout::kLabel12),
                layout::kLabel12.caption);

    // Section outlines, dotted, and their opaque value labels.
    QPen dotted(kBlack, 1, Qt::DotLine);
    painter.setFont(values);
    for (const layout::SectionOutline& outline : layout::SectionOutlines()) {
        painter.setPen(dotted);
        for (const layout::NamedLine& line : outline.lines) DrawLine(painter, line.line);
        const QRectF box = outline.label.box.px();
        painter.fillRect(box, kWindowGrey);
        painter.setPen(kBlack);
        DrawCaption(painter, box, outline.label.caption);
    }

    // Spot circles in their colours.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kBlack, 1));
    for (SpotId id = 0; id < kSpots; ++id) {
        painter.setBrush(ColourOf(game_->state().spotColour[id]));
        painter.drawEllipse(OutlineRect(layout::CircleIn(layout::SpotCircleBox(id))));
    }

    // Path lines lie above everything else on the board.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int line = 0; line < kPathLines; ++line) {
        const PathLineState& state = game_->state().pathLines[line];
        if (!state.visible) continue;
        painter.setPen(QPen(ColourOf(state.colour), 1));
        DrawLine(painter, layout::PathLineEnds(line));
    }
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? layout::SpotAtPoint(event->position()) : kNoSpot;
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const SpotId pressed = pressed_;
    pressed_ = kNoSpot;
    if (event->button() != Qt::LeftButton || pressed == kNoSpot) return;
    // A click: released over the target it was pressed on, and that target takes clicks.
    if (layout::SpotAtPoint(event->position()) == pressed && game_->state().targetEnabled[pressed])
        Q_EMIT targetClicked(pressed);
}

} // namespace marvolt
