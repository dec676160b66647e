#include "ui/coach/throw_map.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>

#include <algorithm>

#include "ui/coach/hint_marks.h"

namespace marvolt {

namespace {

// The scale's colours: red, yellow, green; mixed along it.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
const QColor kLow(230, 110, 90), kMiddle(245, 225, 110), kHigh(110, 190, 110);

QColor OnScale(double t) { return t < 0.5 ? Mix(kLow, kMiddle, t * 2) : Mix(kMiddle, kHigh, (t - 0.5) * 2); }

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

QColor ThrowMap::ColourOf(double expected) const {
    const double t = high_ > low_ ? std::clamp((expected - low_) / (high_ - low_), 0.0, 1.0) : 0.5;
    return OnScale(t);
}

void ThrowMap::SetThrows(const std::array<CoachThrow, 36>& throws) {
    bool any = false;
    for (const CoachThrow& t : throws) {
        if (t.noMove) continue;
        low_ = any ? std::min(low_, t.expected) : t.expected;
        high_ = any ? std::max(high_, t.expected) : t.expected;
        any = true;
    }
    if (!any) low_ = high_ = 0;
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) {
            const CoachThrow& t = throws[std::size_t(a * 6 + b)];
            QTableWidgetItem* cell = item(b, a);  // die 1 across, die 2 down
            const QString value = t.noMove ? QCoreApplication::translate("frmCoach", "none") : FormatScore(t.expected);
            cell->setText(value);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setBackground(t.noMove ? NoMoveColour() : ColourOf(t.expected));
            cell->setForeground(Qt::black);
            cell->setData(Qt::AccessibleTextRole,
                          t.noMove ? QCoreApplication::translate("frmCoach", "%1 and %2: no move").arg(a + 1).arg(b + 1)
                                   : QCoreApplication::translate("frmCoach", "%1 and %2: expected %3")
                                         .arg(a + 1)
                                         .arg(b + 1)
                                         .arg(value));
        }
}

ThrowLegend::ThrowLegend(const ThrowMap& map, QWidget* parent) : QWidget(parent), map_(map) {
    setObjectName("graThrowScale");
    setFocusPolicy(Qt::NoFocus);
}

// As wide as its widest text: the two ends' numbers, and "none" beside its grey box.
QSize ThrowLegend::sizeHint() const {
    const QFontMetrics metrics(font());
    const int numbers = std::max(metrics.horizontalAdvance(FormatScore(map_.high())),
                                 metrics.horizontalAdvance(FormatScore(map_.low())));
    const int none = 18 + metrics.horizontalAdvance(QCoreApplication::translate("frmCoach", "none"));
    return {std::max({60, numbers + 1, none + 1}), map_.height()};
}

void ThrowLegend::Refresh() {
    setAccessibleName(
        QCoreApplication::translate("frmCoach", "Colour scale: red %1, yellow between, green %2; grey: no move")
            .arg(FormatScore(map_.low()), FormatScore(map_.high())));
    updateGeometry();
    update();
}

void ThrowLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    // The bar, highest at the top, between the two ends' numbers; the no-move grey below.
    const QRect bar(0, line, 14, height() - 4 * line);
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        painter.fillRect(QRect(bar.left(), y, bar.width(), 1),
                         OnScale(1.0 - double(y - bar.top()) / std::max(1, bar.height() - 1)));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(0, 0, width(), line), Qt::AlignLeft, FormatScore(map_.high()));
    painter.drawText(QRect(0, bar.bottom() + 1, width(), line), Qt::AlignLeft, FormatScore(map_.low()));
    const QRect grey(0, bar.bottom() + 1 + line + 4, 14, line - 2);
    painter.fillRect(grey, ThrowMap::NoMoveColour());
    painter.drawRect(grey.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(18, grey.top() - 1, width() - 18, line), Qt::AlignLeft,
                     QCoreApplication::translate("frmCoach", "none"));
}

}  // namespace marvolt
