// The yardstick for the game's start-up time and memory: a plain Qt Widgets main
// window of the game's size, with a menu bar of two menus and a painted client area
// of circles, lines and text, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

namespace {

// The game's client area below the menu bar, in pixels.
constexpr int kClientWidth = 573;
constexpr int kClientHeight = 562;

class Canvas : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
        painter.setRenderHint(QPainter::Antialiasing);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 8; ++column) {
                const QPointF centre(180 + column * 48, 60 + row * 80);
                painter.setPen(QPen(Qt::black, 1));
                painter.setBrush(QColor::fromHsv((row * 8 + column) * 7 % 360, 200, 230));
                painter.drawEllipse(centre, 12, 12);
                if (column > 0) painter.drawLine(centre - QPointF(36, 0), centre - QPointF(12, 0));
                if (row > 0) painter.drawLine(centre - QPointF(0, 68), centre - QPointF(0, 12));
            }
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(8, 160, 150, 120), Qt::TextWordWrap,
                         QStringLiteral("Roll the dice, then choose where to go."));
        painter.drawText(QPoint(8, 40), QStringLiteral("Score"));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    QMenu* first = window.menuBar()->addMenu(QStringLiteral("&Game"));
    first->addAction(QStringLiteral("&Restart"));
    QObject::connect(first->addAction(QStringLiteral("E&xit")), &QAction::triggered,
                     &application, &QApplication::quit);
    QMenu* second = window.menuBar()->addMenu(QStringLiteral("&Help"));
    second->addAction(QStringLiteral("How to &Play"))->setShortcut(Qt::Key_F1);
    second->addAction(QStringLiteral("&Scoring"));
    second->addAction(QStringLiteral("&About"));

    window.setCentralWidget(new Canvas);
    window.resize(kClientWidth, kClientHeight + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
