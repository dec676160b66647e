#pragma once
// The map of the 36 throws before a roll: die 1 across, die 2 down, each cell coloured
// by the expected final score after the throw's best answer, from red (lowest) through
// yellow to green (highest), and the throws that offer no move marked. A table, so a
// screen reader walks it by its row and column headers; the legend beside it gives
// the scale's ends.
#include <QTableWidget>
#include <QWidget>

#include <array>

#include "ui/coach/coach_view.h"

namespace marvolt {

class ThrowMap : public QTableWidget {
    Q_OBJECT
public:
    explicit ThrowMap(QWidget* parent = nullptr);
    void SetThrows(const std::array<CoachThrow, 36>& throws);
    // The lowest and highest expected score of the throws that offer a move (0, 0: none).
    double low() const { return low_; }
    double high() const { return high_; }
    // The colour of a value on the scale from low() to high().
    QColor ColourOf(double expected) const;
    static QColor NoMoveColour();

private:
    double low_ = 0, high_ = 0;
};

// The scale beside the map: its colours from low to high with the two ends' values.
class ThrowLegend : public QWidget {
    Q_OBJECT
public:
    explicit ThrowLegend(const ThrowMap& map, QWidget* parent = nullptr);
    void Refresh();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ThrowMap& map_;
};

} // namespace marvolt
