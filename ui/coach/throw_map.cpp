#include "ui/coach/throw_map.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "hint/marks.h"
#include "ui/coach/hint_marks.h"

namespace marvolt {

namespace {

// The steps' limits: a difference below the first is within what the coach's values
// are known to; the other two are the review's limits of a mistake and a blunder, so
// a throw's colour and a choice's mark speak of the same amounts.
constexpr std::array<double, ThrowMap::kSteps> kLimits = {hint::kInaccuracyCost, hint::kMistakeCost, hint::kBlunderCost};

// Red below now, green above, paler nearer now; the middle is as good as now.
const QColor kColours[2 * ThrowMap::kSteps + 1] = {
    QColor(214, 96, 77), QColor(236, 150, 128), QColor(247, 204, 190), QColor(244, 238, 196),
    QColor(198, 229, 186), QColor(141, 200, 128), QColor(82, 163, 82)};

// What a screen reader hears of a throw's value against now.
QString AgainstNow(double difference) {
    if (ThrowMap::StepOf(difference) == 0) return QCoreApplication::translate("frmCoach", "as good as now");
    return (difference > 0 ? QCoreApplication::translate("frmCoach", "%1 more than now") : QCoreApplication::translate("frmCoach", "%1 less than now")).arg(FormatScore(std::abs(difference)));
}

// A limit as the legend writes it, with its sign: "+300", "−300".
QString Signed(double limit) {
    return (limit > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + FormatScore(std::abs(limit));
}

}  // namespace

ThrowMap::ThrowMap(QWidget* parent) : QTableWidget(6, 6, parent) {
    setObjectName("tblThrows");
    setAccessibleName(QCoreApplication::translate("frmCoach", "Throws: die 1 across, die 2 down"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);  // Tab leaves the map; the arrows walk it
    for (int i = 0; i < 6; ++i) {
        auto* across = new QTableWidgetItem(QString::number(i + 1));
        across->setData(Qt::AccessibleTextRole, QCoreApplication::translate("frmCoach", "Die 1: %1").arg(i + 1));
        setHorizontalHeaderItem(i, across);
        auto* down = new QTableWidgetItem(QString::number(i + 1));
        down->setData(Qt::AccessibleTextRole, QCoreApplication::translate("frmCoach", "Die 2: %1").arg(i + 1));
        setVerticalHeaderItem(i, down);
        for (int j = 0; j < 6; ++j) setItem(j, i, new QTableWidgetItem);
    }
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(40);
    verticalHeader()->setDefaultSectionSize(20);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    setFont(small);
    const int width = verticalHeader()->sizeHint().width() + 6 * 40 + 2 * frameWidth();
    const int height = horizontalHeader()->sizeHint().height() + 6 * 20 + 2 * frameWidth();
    setFixedSize(width, height);
}

QColor ThrowMap::NoMoveColour() { return QColor(200, 200, 200); }

std::array<double, ThrowMap::kSteps> ThrowMap::StepLimits() { return kLimits; }

int ThrowMap::StepOf(double difference) {
    int step = 0;
    while (step < kSteps && std::abs(difference) >= kLimits[std::size_t(step)]) ++step;
    return difference < 0 ? -step : step;
}

QColor ThrowMap::StepColour(int step) { return kColours[std::clamp(step, -kSteps, kSteps) + kSteps]; }

void ThrowMap::SetThrows(const std::array<CoachThrow, 36>& throws, double now) {
    now_ = now;
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) {
            const CoachThrow& t = throws[std::size_t(a * 6 + b)];
            QTableWidgetItem* cell = item(b, a);  // die 1 across, die 2 down
            const QString value = t.noMove ? QCoreApplication::translate("frmCoach", "none") : FormatScore(t.expected);
            cell->setText(value);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setBackground(t.noMove ? NoMoveColour() : StepColour(StepOf(t.expected - now)));
            cell->setForeground(Qt::black);
            cell->setData(Qt::AccessibleTextRole,
                          t.noMove ? QCoreApplication::translate("frmCoach", "%1 and %2: no move, roll again").arg(a + 1).arg(b + 1)
                                   : QCoreApplication::translate("frmCoach", "%1 and %2: expected %3, %4")
                                         .arg(a + 1)
                                         .arg(b + 1)
                                         .arg(value, AgainstNow(t.expected - now)));
        }
}

ThrowLegend::ThrowLegend(QWidget* parent) : QWidget(parent) {
    setObjectName("graThrowScale");
    setFocusPolicy(Qt::NoFocus);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    setFont(small);
    const std::array<double, ThrowMap::kSteps> limits = ThrowMap::StepLimits();
    setAccessibleName(QCoreApplication::translate("frmCoach", "Colours against now: green more, red less, deeper from %1 and %2 on; pale yellow "
                         "within %3, as good as now; grey: no move")
                          .arg(FormatScore(limits[1]), FormatScore(limits[2]), FormatScore(limits[0])));
}

QStringList ThrowLegend::Texts() {
    QStringList texts;
    const std::array<double, ThrowMap::kSteps> limits = ThrowMap::StepLimits();
    for (int i = ThrowMap::kSteps; i-- > 0;) texts << Signed(limits[std::size_t(i)]);
    for (int i = 0; i < ThrowMap::kSteps; ++i) texts << Signed(-limits[std::size_t(i)]);
    texts << QCoreApplication::translate("frmCoach", "none");
    return texts;
}

namespace {
constexpr int kSwatch = 14;  // the width of the steps' boxes
constexpr int kTextGap = 4;
}  // namespace

// As wide as its widest text beside the boxes; as tall as the map.
QSize ThrowLegend::sizeHint() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& text : Texts()) widest = std::max(widest, metrics.horizontalAdvance(text));
    return {kSwatch + kTextGap + widest + 1, 6 * 20 + 24};
}

void ThrowLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QStringList texts = Texts();
    const int steps = 2 * ThrowMap::kSteps + 1;
    // The steps, greenest at the top, each limit written at the line between two boxes;
    // below them, apart, the grey of no move with its word.
    const int line = metrics.height();
    const int box = std::max(line, (height() - 2 * line) / (steps + 1));
    const int top = line / 2;
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < steps; ++i) {
        const QRect r(0, top + i * box, kSwatch, box);
        painter.fillRect(r, ThrowMap::StepColour(ThrowMap::kSteps - i));
        if (i > 0)
            painter.drawText(QRect(kSwatch + kTextGap, r.top() - line / 2, width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                             texts[i - 1]);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, top, kSwatch, steps * box).adjusted(0, 0, -1, -1));
    const QRect grey(0, top + steps * box + line / 2, kSwatch, box);
    painter.fillRect(grey, ThrowMap::NoMoveColour());
    painter.drawRect(grey.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(kSwatch + kTextGap, grey.top(), width(), grey.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     texts.back());
}

}  // namespace marvolt
