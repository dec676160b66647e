#include "ui/coach/course_graph.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "ui/coach/hint_marks.h"

namespace marvolt {

namespace {

constexpr double kMargin = 4;
constexpr double kAxisRoom = 30;  // left of the plot, for the scale's numbers

} // namespace

CourseGraph::CourseGraph(QWidget* parent) : QWidget(parent) {
    setObjectName("graCourse");
    setMinimumSize(200, 90);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QCoreApplication::translate("frmCoach", "Expected final score before each roll"));
}

QColor CourseGraph::ExpectedColour() { return QColor(0, 100, 0); }
QColor CourseGraph::ScoreColour() { return QColor(0, 0, 160); }

void CourseGraph::SetCourse(std::vector<CoursePoint> course) {
    course_ = std::move(course);
    QString said;
    if (!course_.empty())
        said = QCoreApplication::translate("frmCoach", "%1 rolls: expected %2 at first, %3 now; score so far %4")
                   .arg(course_.size())
                   .arg(FormatScore(course_.front().expected), FormatScore(course_.back().expected))
                   .arg(course_.back().score);
    setAccessibleDescription(said);
    update();
}

QRectF CourseGraph::Plot() const {
    return QRectF(rect()).adjusted(kMargin + kAxisRoom, kMargin + 6, -kMargin, -kMargin - 6);
}

double CourseGraph::Top() const {
    // Round thousands above the highest value, so the scale reads at a glance.
    double top = 1000;
    for (const CoursePoint& p : course_) top = std::max({top, p.expected, double(p.score)});
    return std::ceil(top / 1000) * 1000;
}

QPointF CourseGraph::At(std::size_t i, double value) const {
    const QRectF plot = Plot();
    const std::size_t last = std::max<std::size_t>(course_.size(), 2) - 1;
    return {plot.left() + plot.width() * double(i) / double(last), plot.bottom() - plot.height() * value / Top()};
}

QPointF CourseGraph::ExpectedAt(std::size_t i) const { return At(i, course_[i].expected); }
QPointF CourseGraph::ScoreAt(std::size_t i) const { return At(i, course_[i].score); }

void CourseGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QRectF plot = Plot();
    // The scale: its bottom, middle and top.
    painter.setPen(palette().color(QPalette::Mid));
    painter.setFont(font());
    const double top = Top();
    for (const double share : {0.0, 0.5, 1.0}) {
        const double y = plot.bottom() - plot.height() * share;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(0, y - 8, kAxisRoom + kMargin - 2, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(std::lround(top * share)));
        painter.setPen(palette().color(QPalette::Mid));
    }
    if (course_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The score so far, as steps: it changes between rolls.
    QPainterPath steps(ScoreAt(0));
    for (std::size_t i = 1; i < course_.size(); ++i) {
        steps.lineTo(QPointF(ScoreAt(i).x(), ScoreAt(i - 1).y()));
        steps.lineTo(ScoreAt(i));
    }
    painter.setPen(QPen(ScoreColour(), 1.5));
    painter.drawPath(steps);
    // The expected final score, as a line through a dot per roll.
    QPainterPath line(ExpectedAt(0));
    for (std::size_t i = 1; i < course_.size(); ++i) line.lineTo(ExpectedAt(i));
    painter.setPen(QPen(ExpectedColour(), 2));
    painter.drawPath(line);
    painter.setBrush(ExpectedColour());
    for (std::size_t i = 0; i < course_.size(); ++i) painter.drawEllipse(ExpectedAt(i), 2, 2);
}

} // namespace marvolt
