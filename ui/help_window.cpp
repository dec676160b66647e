/*
 * Builds the rules window from constant tables: three blocks of text and one button, gathered into
 * a single design that the constructor hands to BuildWindow. The constructor then finds the button
 * by name and wires it to close the window. No game state is read or changed here.
 */
#include "ui/help_window.h"

#include <QPushButton>
#include <array>

#include "ui/art_paint.h"
#include "ui/window_parts.h"

namespace marvolt {
namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction: the table keeps the English, which is also
// the key its translation is looked up by. Changing even one space loses that text's translation
// until the translation files follow.
constexpr std::array<LabelDesign, 3> kLabels = {{
    {"Label1", 120, 120, 4815, 975, kTransparent,
     QT_TRANSLATE_NOOP("frmHelpKX",
     "Welcome to The Marvolt Wizard.  The board represents the face of a marvolt "
     "machine.  Balls start at the top, are moved through scoring sections (the "
     "numbered areas) and - if you play them well - end up at the bottom.")},
    {"Label2", 120, 1080, 4815, 2055, kTransparent,
     QT_TRANSLATE_NOOP("frmHelpKX",
     "Play is simple!  Begin by clicking the roll button to start the dice rolling.  "
     "Now choose a starting point for the yellow ball.  You may choose any circle in "
     "the top row that matches one of the two dice numbers thrown.  If you threw a "
     "double, sorry you have to choose that number.  Now roll the dice again and hey "
     "presto the wizard disappears and in his place forms a compass point which will "
     "show you which way you are allowed to go.  You may click on any available "
     "adjacent dot that is permitted according to compass diagram.")},
    {"Label3", 120, 3000, 4815, 1935, kTransparent,
     QT_TRANSLATE_NOOP("frmHelpKX",
     "Continue rolling the dice and moving according to the compass from point to "
     "point until you either reach the bottom or cannot move anymore.  The aim of the "
     "game is to score as many points as possible , so try to enter as many scoring "
     "areas as you can.  When you can no longer move with the  yellow ball you can "
     "start at the top with the blue ball.  Playing the game is easy, but it requires "
     "a considerable amount of strategy to master it and become a Marvolt Wizard!  "
     "Good Luck!")},
}};

// The constructor looks the button up by this name, so the two must change together. The ampersand
// makes P its shortcut letter.
constexpr std::array<ButtonDesign, 1> kButtons = {{
    {"cmdPlay", QT_TRANSLATE_NOOP("frmHelpKX", "&Play The Marvolt Wizard!"), 960, 5280, 2895, 495},
}};

constexpr WindowDesign kDesign = {
    "frmHelpKX", QT_TRANSLATE_NOOP("frmHelpKX", "Playing The Marvolt Wizard"), 4050, 1725, 5100, 6300,
    qRgb(128, 255, 255), {}, kLabels, kButtons};

}  // namespace

// Qt::Window keeps this a window of its own even with a parent, which still owns it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Has to run before FindButton, which searches for a button made from the design.
    BuildWindow(*this, kDesign);
    setWindowIcon(WindowIcon());
    connect(FindButton(*this, "cmdPlay"), &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace marvolt
