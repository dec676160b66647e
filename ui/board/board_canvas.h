#pragma once
// The painted part of the main window: the compass, the board frame and captions,
// the section outlines and value labels, the spot circles and the path lines, all
// from the game's state, and the click targets, hit-tested here.
#include <QColor>
#include <QWidget>

#include <optional>

#include "game/game.h"
#include "ui/board/hint_paint.h"

namespace marvolt {

// The main window's light grey, behind the board and its left half.
inline const QColor kWindowGrey(192, 192, 192);

// Where the board's focus goes when Roll is disabled: the ball's spot, or else the
// first offered spot; kNoSpot when there is neither.
SpotId FocusSpot(const Game& game);

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BoardCanvas(const Game& game, QWidget* parent = nullptr);

    // The game the board shows, for everything drawn or said of it and its children.
    const Game& game() const { return *game_; }

    // The spot that holds the focus while the board has it (kNoSpot: none). Its mark
    // is drawn only while the board has the focus and the player uses the keyboard
    // (ui/board/keyboard_focus.h), so the board looks as designed for a player with the mouse.
    SpotId focusSpot() const { return focusSpot_; }
    void SetFocusSpot(SpotId spot);
    // The marks of the hint shown over the board, placed, or none.
    void ShowHint(std::optional<HintPlacement> marks);
    const std::optional<HintPlacement>& hintMarks() const { return hint_; }
    // With the coach on: the offered spots and the ball in play are marked, and a hint
    // rings its best choice without numbers.
    void SetCoachMarks(bool on);
    bool coachMarks() const { return coachMarks_; }
    // The move the warning holds, ringed among the coach's marks (kNoSpot: none).
    void SetHeldSpot(SpotId spot);

Q_SIGNALS:
    // A click on an enabled click target: press and release inside the same target.
    void targetClicked(SpotId spot);
    // The board took or lost the focus. On taking it, sent at the event loop's next
    // turn, once Qt has told its listeners of the canvas's own focus.
    void focusChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PaintCompass(QPainter& painter) const;
    void PaintBoard(QPainter& painter) const;

    const Game* game_;  // the window's game; the window deletes the canvas first
    SpotId pressed_ = kNoSpot;
    SpotId focusSpot_ = kNoSpot;
    std::optional<HintPlacement> hint_;
    bool coachMarks_ = false;
    SpotId held_ = kNoSpot;
};

} // namespace marvolt
