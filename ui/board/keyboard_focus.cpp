#include "ui/board/keyboard_focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace marvolt {
namespace {

class FocusWatcher : public QObject {
public:
    bool shown = false;

    // The flag on one window, and its focused control drawn again where it changed.
    void Apply(QWidget& window) const {
        if (window.testAttribute(Qt::WA_KeyboardFocusChange) == shown) return;
        window.setAttribute(Qt::WA_KeyboardFocusChange, shown);
        if (QWidget* focused = window.focusWidget()) focused->update();
    }

    void Show(bool keys) {
        shown = keys;
        for (QWidget* window : QApplication::topLevelWidgets()) Apply(*window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!shown) Show(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (shown) Show(false);
            break;
        case QEvent::Show:
            // A window that comes up shows the focus as the others do.
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) Apply(*widget);
            break;
        default:
            break;
        }
        return false;
    }
};

QPointer<FocusWatcher> watcher;

}  // namespace

void WatchKeyboardFocus() {
    if (watcher) return;
    watcher = new FocusWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

bool KeyboardFocusShown() { return watcher && watcher->shown; }

}  // namespace marvolt
