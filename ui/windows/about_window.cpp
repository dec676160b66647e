/*
 * Builds the About dialog from the tables below, puts the version into its label and ties OK to
 * accept(). Escape comes in through reject() and is turned into accept(), so both end the dialog
 * with the same result, while close events are ignored.
 */
#include "ui/windows/about_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <array>

#include "ui/board/window_parts.h"

namespace marvolt {
namespace {

constexpr std::array<PictureDesign, 1> kPictures = {{
    {"Picture1", 720, 120, 2535, 3735},
}};

constexpr std::array<LabelDesign, 1> kLabels = {{
    {"Label1", 120, 3960, 3735, 1095, qRgb(255, 255, 255),
     QT_TRANSLATE_NOOP("frmAbout",
     "The Marvolt Wizard  Version %1\n\nThis game is free software, released under the MIT "
     "licence.  Play it, copy it and share it with your friends!")},
}};

// Here the caption comes before the box (left, top, width, height), unlike in the label table.
constexpr std::array<ButtonDesign, 1> kButtons = {{
    {"cmdOK", QT_TRANSLATE_NOOP("frmAbout", "&OK"), 1200, 5160, 1575, 495},
}};

constexpr WindowDesign kDesign = {
    "frmAbout", QT_TRANSLATE_NOOP("frmAbout", "About The Marvolt Wizard"), 5070, 1575, 3870, 5820,
    qRgb(255, 255, 255), kPictures, kLabels, kButtons};

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    BuildWindow(*this, kDesign);
    FillIn(*this, "Label1", QStringLiteral(MARVOLT_VERSION));
    // Must follow BuildWindow, which gives the window the size fixed here.
    setFixedSize(size());
    setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = FindButton(*this, "cmdOK");
    // Makes Enter press OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::reject() { accept(); }

void AboutWindow::closeEvent(QCloseEvent* event) {
    // accept() closes the window without a close event reaching here, so
    // every close that arrives comes from outside the game.
    event->ignore();
}

}  // namespace marvolt
