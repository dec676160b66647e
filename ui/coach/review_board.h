#pragma once
// A small board in the Coach window's review: a position of the finished game, painted
// by the board's own painting at half size, with the choice made and the best one
// ringed.
#include <QImage>
#include <QWidget>

#include "game/game_state.h"

namespace marvolt {

class ReviewBoard : public QWidget {
    Q_OBJECT
public:
    explicit ReviewBoard(QWidget* parent = nullptr);
    // Nothing shown when `state` is null.
    void Show(const GameState* state, SpotId made, SpotId best);
    const QImage& picture() const { return picture_; }
    QSize sizeHint() const override;
    // Where a spot's centre lies in the picture.
    static QPointF CentreOf(SpotId spot);
    static QColor MadeColour();
    static QColor BestColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace marvolt
