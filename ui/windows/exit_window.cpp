/*
 * Builds the closing window and turns its two buttons into signals for the owner. Exit passes
 * straight on as exitRequested(); Play emits playRequested() and then dismisses the window.
 * closeEvent() lets a close through only once dismissing_ is set, and Dismiss() is what sets it.
 */
#include "ui/windows/exit_window.h"

#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "ui/access/board_accessible.h"
#include "ui/board/keyboard_focus.h"
#include "ui/board/window_parts.h"

namespace marvolt {
namespace {

constexpr std::array<PictureDesign, 1> kPictures = {{
    {"Picture1", 1920, 120, 2535, 3735},
}};

constexpr std::array<LabelDesign, 1> kLabels = {{
    {"Label1", 360, 3960, 6015, 1215, qRgb(192, 255, 255),
     QT_TRANSLATE_NOOP("frmExitKX",
     "Thank you for playing The Marvolt Wizard!  This is version %1, "
     "free software under the MIT licence, so share it with your friends.  "
     "Come back soon and become a true Marvolt Wizard!")},
}};

constexpr std::array<ButtonDesign, 2> kButtons = {{
    {"cmdPlay", QT_TRANSLATE_NOOP("frmExitKX", "&Play The Marvolt Wizard"), 960, 5280, 2055, 495},
    {"cmdExit", QT_TRANSLATE_NOOP("frmExitKX", "E&xit"), 3360, 5280, 2055, 495},
}};

constexpr WindowDesign kDesign = {
    "frmExitKX", QT_TRANSLATE_NOOP("frmExitKX", "The Marvolt Wizard"), 2850, 1515, 6690, 5940,
    qRgb(255, 255, 255), kPictures, kLabels, kButtons};

}  // namespace

ExitWindow::ExitWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    ReadAsDialog(*this);
    BuildWindow(*this, kDesign);
    FillIn(*this, "Label1", QStringLiteral(MARVOLT_VERSION));
    WatchKeyboardFocus();  // its buttons show their focus to a player of the keyboard
    connect(FindButton(*this, "cmdPlay"), &QPushButton::clicked, this, &ExitWindow::Play);
    connect(FindButton(*this, "cmdExit"), &QPushButton::clicked, this,
            &ExitWindow::exitRequested);
}

void ExitWindow::Dismiss() {
    // Set before close(), which calls closeEvent() at once and would be refused otherwise.
    dismissing_ = true;
    close();
}

void ExitWindow::Play() {
    // A slot on playRequested() may delete this window, and the guarded pointer then turns null,
    // so no member is touched afterwards.
    QPointer<ExitWindow> self(this);
    Q_EMIT playRequested();
    if (self) Dismiss();
}

void ExitWindow::closeEvent(QCloseEvent* event) {
    if (dismissing_) {
        event->accept();
    } else {
        // An ignored close event leaves the window open and undeleted.
        event->ignore();
    }
}

}  // namespace marvolt
