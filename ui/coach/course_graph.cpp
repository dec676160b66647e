#include "ui/coach/course_graph.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "ui/coach/hint_marks.h"
#include "ui/coach/review_words.h"

namespace marvolt {

namespace {

constexpr double kMargin = 4;
constexpr double kAxisRoom = 34;  // left of the plot, for the scale's numbers at least
constexpr double kDot = 4.5;      // a costly decision's dot; one as good as the best is smaller
constexpr double kHit = 9;        // how near a click must come to a dot to open it

// A step between the rolls the axis numbers, so that the numbers stand apart.
int RollStep(int span, double width) {
    for (const int step : {1, 2, 5, 10, 20, 50})
        if (width * step / std::max(span, 1) >= 28) return step;
    return 100;
}

} // namespace

CourseGraph::CourseGraph(QWidget* parent) : QWidget(parent) {
    setObjectName("graCourse");
    setMinimumSize(200, 100);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("frmCoach", "Expected final score before each roll"));
}

QColor CourseGraph::ExpectedColour() { return QColor(0, 100, 0); }
QColor CourseGraph::ScoreColour() { return QColor(0, 0, 160); }

void CourseGraph::SetCourse(std::vector<CoursePoint> course, std::vector<ReviewedChoice> decisions) {
    course_ = std::move(course);
    decisions_ = std::move(decisions);
    if (current_ && *current_ >= decisions_.size()) current_.reset();
    Describe();
    update();
}

std::optional<std::pair<int, int>> CourseGraph::Rolls() const {
    if (course_.empty() && decisions_.empty()) return std::nullopt;
    // From the first roll the coach saw: a point before it, or a decision after it.
    int first = course_.empty() ? decisions_.front().roll : course_.front().roll;
    int last = course_.empty() ? first : course_.back().roll;
    for (const ReviewedChoice& d : decisions_) {
        first = std::min(first, d.roll);
        last = std::max(last, d.roll);
    }
    return std::pair(first, last);
}

QString CourseGraph::Placeholder() {
    return QCoreApplication::translate("frmCoach", "The graph starts at the first roll the coach sees.");
}

void CourseGraph::Describe() {
    QString said;
    if (current_) {
        said = DecisionSaid(*current_);
    } else if (!course_.empty()) {
        const auto rolls = Rolls();
        said = QCoreApplication::translate("frmCoach", "Rolls %1 to %2: expected %3 at first, %4 now; score so far %5")
                   .arg(rolls->first)
                   .arg(rolls->second)
                   .arg(FormatScore(course_.front().expected), FormatScore(course_.back().expected))
                   .arg(course_.back().score);
        if (!decisions_.empty())
            said += QLatin1Char(' ') + QCoreApplication::translate("frmCoach", "The arrow keys go from decision to decision; Enter opens one in the review.");
    } else if (decisions_.empty()) {
        said = Placeholder();
    }
    if (said == accessibleDescription()) return;
    setAccessibleDescription(said);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

QString CourseGraph::DecisionSaid(std::size_t i) const { return ReviewLine(decisions_[i]); }

QString CourseGraph::RollCaption() { return QCoreApplication::translate("frmCoach", "Roll"); }

double CourseGraph::AxisRoom() const {
    // Left of the plot the scale's numbers, and the rolls' caption beside the first
    // roll's number (up to three digits, centred under its tick).
    const QFontMetrics metrics = fontMetrics();
    return std::max<double>(kAxisRoom, metrics.horizontalAdvance(RollCaption()) + metrics.horizontalAdvance("000") / 2.0 + 4 - kMargin);
}

QRectF CourseGraph::Plot() const {
    // Below the plot the rolls' numbers.
    const double axis = fontMetrics().height() + 2;
    return QRectF(rect()).adjusted(kMargin + AxisRoom(), kMargin + 6, -kMargin - kDot, -kMargin - axis);
}

double CourseGraph::Top() const {
    // Round thousands above the highest value, so the scale reads at a glance.
    double top = 1000;
    for (const CoursePoint& p : course_) top = std::max({top, p.expected, double(p.score)});
    return std::ceil(top / 1000) * 1000;
}

double CourseGraph::XOf(double roll) const {
    const QRectF plot = Plot();
    const auto rolls = Rolls();
    if (!rolls) return plot.left();
    const int span = std::max(rolls->second - rolls->first, 1);
    return plot.left() + plot.width() * (roll - rolls->first) / span;
}

double CourseGraph::YOf(double value) const {
    const QRectF plot = Plot();
    return plot.bottom() - plot.height() * value / Top();
}

double CourseGraph::ExpectedOn(int roll) const {
    if (course_.empty()) return Top() / 2;
    // The line between the points on either side; past the last point, the last.
    const auto after = std::find_if(course_.begin(), course_.end(), [&](const CoursePoint& p) { return p.roll >= roll; });
    if (after == course_.end()) return course_.back().expected;
    if (after == course_.begin() || after->roll == roll) return after->expected;
    const CoursePoint& before = *(after - 1);
    const double share = double(roll - before.roll) / double(after->roll - before.roll);
    return before.expected + share * (after->expected - before.expected);
}

QPointF CourseGraph::ExpectedAt(std::size_t i) const { return {XOf(course_[i].roll), YOf(course_[i].expected)}; }
QPointF CourseGraph::ScoreAt(std::size_t i) const { return {XOf(course_[i].roll), YOf(course_[i].score)}; }
QPointF CourseGraph::DecisionAt(std::size_t i) const {
    return {XOf(decisions_[i].roll), YOf(ExpectedOn(decisions_[i].roll))};
}

void CourseGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const auto rolls = Rolls();
    if (!rolls) {
        // Turned on mid-game, the coach has seen nothing yet: no scale to draw.
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, Placeholder());
        return;
    }
    const QRectF plot = Plot();
    // The scale: its bottom, middle and top.
    painter.setPen(palette().color(QPalette::Mid));
    painter.setFont(font());
    const double top = Top();
    for (const double share : {0.0, 0.5, 1.0}) {
        const double y = plot.bottom() - plot.height() * share;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().color(QPalette::Text));
        // Clear of the first point's dot; the bottom's number above its line, clear of the rolls' caption.
        const double middle = share == 0.0 ? y - 5 : y;
        painter.drawText(QRectF(0, middle - 8, plot.left() - kDot - 2, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(std::lround(top * share)));
        painter.setPen(palette().color(QPalette::Mid));
    }
    // The rolls' axis: a tick and a number at the first roll, every step and the last
    // (where it stands apart from the last step's), and the axis's name at the left.
    const double numbers = plot.bottom() + 2;
    const double line = fontMetrics().height();
    const int step = RollStep(rolls->second - rolls->first, plot.width());
    std::vector<int> ticks{rolls->first};
    for (int r = (rolls->first / step + 1) * step; r < rolls->second; r += step)
        if (XOf(r) - XOf(ticks.back()) >= 20) ticks.push_back(r);
    if (rolls->second != rolls->first) {
        if (XOf(rolls->second) - XOf(ticks.back()) < 20 && ticks.size() > 1) ticks.pop_back();
        ticks.push_back(rolls->second);
    }
    for (const int r : ticks) {
        const double x = XOf(r);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 2));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(x - 20, numbers, 40, line), Qt::AlignHCenter | Qt::AlignTop, QString::number(r));
    }
    const double firstHalf = fontMetrics().horizontalAdvance(QString::number(rolls->first)) / 2.0;
    painter.drawText(QRectF(0, numbers, plot.left() - firstHalf - 4, line), Qt::AlignRight | Qt::AlignTop, RollCaption());

    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!course_.empty()) {
    // The score so far, as steps: it changes between rolls.
    QPainterPath steps(ScoreAt(0));
    for (std::size_t i = 1; i < course_.size(); ++i) {
        steps.lineTo(QPointF(ScoreAt(i).x(), ScoreAt(i - 1).y()));
        steps.lineTo(ScoreAt(i));
    }
    painter.setPen(QPen(ScoreColour(), 1.5));
    painter.drawPath(steps);
    // The expected final score, as a line through a dot per roll.
    QPainterPath path(ExpectedAt(0));
    for (std::size_t i = 1; i < course_.size(); ++i) path.lineTo(ExpectedAt(i));
    painter.setPen(QPen(ExpectedColour(), 2));
    painter.drawPath(path);
    painter.setBrush(ExpectedColour());
    for (std::size_t i = 0; i < course_.size(); ++i) painter.drawEllipse(ExpectedAt(i), 2, 2);
    }
    // The decisions, the costlier over the rest.
    std::vector<std::size_t> order(decisions_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return MarkOf(decisions_[a]) < MarkOf(decisions_[b]); });
    for (const std::size_t i : order) {
        const ReviewMark mark = MarkOf(decisions_[i]);
        painter.setPen(QPen(palette().color(QPalette::Base), 1));
        painter.setBrush(MarkColour(mark));
        const double r = mark == ReviewMark::Best ? kDot - 1 : kDot;
        painter.drawEllipse(DecisionAt(i), r, r);
    }
    if (current_ && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(DecisionAt(*current_), kDot + 3, kDot + 3);
    }
}

void CourseGraph::MakeCurrent(std::optional<std::size_t> decision) {
    if (decision == current_) return;
    current_ = decision;
    Describe();
    update();
}

void CourseGraph::mousePressEvent(QMouseEvent* event) {
    // The nearest dot within reach of the click.
    std::optional<std::size_t> hit;
    double nearest = kHit;
    for (std::size_t i = 0; i < decisions_.size(); ++i) {
        const QPointF d = DecisionAt(i) - event->position();
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= nearest) nearest = distance, hit = i;
    }
    if (!hit) return QWidget::mousePressEvent(event);
    MakeCurrent(hit);
    Q_EMIT decisionOpened(*hit);
}

void CourseGraph::keyPressEvent(QKeyEvent* event) {
    if (decisions_.empty()) return QWidget::keyPressEvent(event);
    const std::size_t last = decisions_.size() - 1;
    switch (event->key()) {
        case Qt::Key_Right:
            MakeCurrent(current_ ? std::min(*current_ + 1, last) : 0);
            return;
        case Qt::Key_Left:
            MakeCurrent(current_ ? (*current_ > 0 ? *current_ - 1 : 0) : last);
            return;
        case Qt::Key_Home:
            MakeCurrent(0);
            return;
        case Qt::Key_End:
            MakeCurrent(last);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (current_) Q_EMIT decisionOpened(*current_);
            return;
    }
    QWidget::keyPressEvent(event);
}

bool CourseGraph::event(QEvent* event) {
    // Enter and Space on a dot are the graph's, not the game's.
    if (event->type() == QEvent::ShortcutOverride && current_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
    return QWidget::event(event);
}

} // namespace marvolt
