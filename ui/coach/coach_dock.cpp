#include "ui/coach/coach_dock.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QStyle>

namespace marvolt {

namespace {

constexpr char kDockName[] = "dockCoach";
// What the main window had before the coach docked, given back when it goes.
constexpr char kOwnSize[] = "marvoltOwnSize";
constexpr char kOwnMinimum[] = "marvoltOwnMinimum";

QDockWidget* DockOf(const QWidget& coach) {
    auto* dock = qobject_cast<QDockWidget*>(coach.parentWidget());
    return dock && dock->objectName() == QLatin1String(kDockName) ? dock : nullptr;
}

// The main window as it was before the dock: the dock gone, its own size back.
void Restore(QMainWindow& main, QDockWidget& dock) {
    main.removeDockWidget(&dock);
    if (QWidget* board = main.centralWidget()) board->setMinimumSize(dock.property(kOwnMinimum).toSize());
    // The window's least size as its layout has it now, without the dock, before the resize.
    main.layout()->activate();
    main.resize(dock.property(kOwnSize).toSize());
    dock.deleteLater();
}

} // namespace

bool WindowsPlacedByTheSystem() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool IsDocked(const QWidget& coach) { return DockOf(coach) != nullptr; }

void DockCoach(QMainWindow& main, QWidget& coach, int width) {
    if (DockOf(coach)) return;
    auto* dock = new QDockWidget(&main);
    dock->setObjectName(kDockName);
    dock->setWindowTitle(coach.windowTitle());
    // Fixed on the right, with no title bar of its own: the coach's headline says what
    // it is, and Game, Coach turns it off.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setAllowedAreas(Qt::RightDockWidgetArea);
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setProperty(kOwnSize, main.size());
    QWidget* board = main.centralWidget();
    if (board) {
        dock->setProperty(kOwnMinimum, board->minimumSize());
        board->setMinimumSize(board->size());  // the board keeps its size; the window grows
    }
    dock->setWidget(&coach);  // a window no more: a panel of the main window
    main.addDockWidget(Qt::RightDockWidgetArea, dock);
    coach.show();
    const int separator = main.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &main);
    main.resize(main.width() + separator + width, main.height());
    main.resizeDocks({dock}, {width}, Qt::Horizontal);
    // The compositor keeps a window where it put it as it grows, so the grown window may
    // reach past the screen's edge; shown anew, it is put where it fits as a whole.
    if (main.isVisible() && WindowsPlacedByTheSystem()) {
        main.hide();
        main.show();
    }
}

void UndockCoach(QMainWindow& main, QWidget& coach) {
    QDockWidget* dock = DockOf(coach);
    if (!dock || dock->parentWidget() != &main) return;
    coach.hide();
    // A window of its own again, as it was made.
    coach.setParent(nullptr, Qt::Window);
    Restore(main, *dock);
}

} // namespace marvolt
