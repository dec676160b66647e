#pragma once
// The Coach window's graph of the game's course: the expected final score before each
// roll as a line, with the score so far beneath it as steps, painted from the values
// alone.
#include <QWidget>

#include <vector>

#include "ui/coach/coach_view.h"

namespace marvolt {

class CourseGraph : public QWidget {
    Q_OBJECT
public:
    explicit CourseGraph(QWidget* parent = nullptr);
    void SetCourse(std::vector<CoursePoint> course);
    const std::vector<CoursePoint>& course() const { return course_; }
    QSize sizeHint() const override { return {320, 120}; }
    // Where point i is drawn, for the line (expected) or the steps (score).
    QPointF ExpectedAt(std::size_t i) const;
    QPointF ScoreAt(std::size_t i) const;

    static QColor ExpectedColour();
    static QColor ScoreColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF Plot() const;
    double Top() const;  // the score at the plot's top edge
    QPointF At(std::size_t i, double value) const;

    std::vector<CoursePoint> course_;
};

} // namespace marvolt
