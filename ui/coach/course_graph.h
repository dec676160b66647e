#pragma once
// The Coach window's graph of the game's course: the expected final score before each
// roll as a line, with the score so far beneath it as steps, over an axis of the rolls
// from the first one the coach saw; a dot at each decision in its mark's colour (as
// the review colours it). A
// click on a decision's dot, or Enter on the dot the arrow keys walk to, opens that
// decision in the review. Until the coach has seen a roll the graph says so and draws
// no axis.
#include <QWidget>

#include <optional>
#include <vector>

#include "ui/coach/coach_view.h"

namespace marvolt {

class CourseGraph : public QWidget {
    Q_OBJECT
public:
    explicit CourseGraph(QWidget* parent = nullptr);
    // The course, each point at its roll, and the decisions of the game so far (in play
    // order, each with the roll it answered).
    void SetCourse(std::vector<CoursePoint> course, std::vector<ReviewedChoice> decisions = {});
    const std::vector<CoursePoint>& course() const { return course_; }
    QSize sizeHint() const override { return {320, 130}; }
    // Where point i is drawn, for the line (expected) or the steps (score).
    QPointF ExpectedAt(std::size_t i) const;
    QPointF ScoreAt(std::size_t i) const;
    // The decisions it has dots for.
    std::size_t decisionCount() const { return decisions_.size(); }
    // Where decision i's dot is drawn: at its roll, on the line.
    QPointF DecisionAt(std::size_t i) const;
    // The rolls the axis runs over; none while the coach has seen none.
    std::optional<std::pair<int, int>> Rolls() const;
    // The decision the arrow keys are on (its index in the decisions given), if any.
    std::optional<std::size_t> current() const { return current_; }
    // What a screen reader hears of decision i: its line in the review.
    QString DecisionSaid(std::size_t i) const;

    static QColor ExpectedColour();
    static QColor ScoreColour();
    // What the graph says while the coach has seen no roll.
    static QString Placeholder();
    // The name of the rolls' axis.
    static QString RollCaption();

Q_SIGNALS:
    // The player asked to see decision `decision` (its index in the decisions given).
    void decisionOpened(std::size_t decision);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF Plot() const;
    double AxisRoom() const;  // left of the plot
    double Top() const;  // the score at the plot's top edge
    double XOf(double roll) const;
    double YOf(double value) const;
    double ExpectedOn(int roll) const;  // the line's value at a roll
    void MakeCurrent(std::optional<std::size_t> decision);
    // The accessible description: the current decision, or the course in words.
    void Describe();

    std::vector<CoursePoint> course_;
    std::vector<ReviewedChoice> decisions_;
    std::optional<std::size_t> current_;
};

} // namespace marvolt
