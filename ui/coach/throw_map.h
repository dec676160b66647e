#pragma once
// The map of the 36 throws before a roll: die 1 (the left die) across, die 2 down,
// each cell coloured by how much better or worse the throw's best answer leaves the
// player than the expected final score now: green better, red worse, deeper by the
// steps of the review's marks, and one pale colour for the throws within the
// coach's noise, which are as good as now. The throws that offer no move (the
// player rolls again) are grey and marked. A table, so a screen reader walks it by
// its row and column headers; the legend beside it gives the steps.
#include <QTableWidget>
#include <QWidget>

#include <array>

#include "ui/coach/coach_view.h"

namespace marvolt {

class ThrowMap : public QTableWidget {
    Q_OBJECT
public:
    explicit ThrowMap(QWidget* parent = nullptr);
    // The throws, against `now`, the expected final score before the roll.
    void SetThrows(const std::array<CoachThrow, 36>& throws, double now);
    double now() const { return now_; }

    // The scale: a throw's step from its difference to now, -3 (worse by a blunder's
    // cost or more) through 0 (within the noise) to +3, and each step's colour.
    static constexpr int kSteps = 3;
    static int StepOf(double difference);
    static QColor StepColour(int step);
    // The differences where the steps change, smallest first: the noise, and the
    // marks' limits of a mistake and a blunder.
    static std::array<double, kSteps> StepLimits();
    static QColor NoMoveColour();

private:
    double now_ = 0;
};

// The steps beside the map: green at the top to red at the bottom, each limit written
// once where two steps meet, and the grey of the throws that offer no move below.
class ThrowLegend : public QWidget {
    Q_OBJECT
public:
    explicit ThrowLegend(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The texts it writes, top to bottom.
    static QStringList Texts();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace marvolt
