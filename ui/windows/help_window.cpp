/*
 * Holds the texts and layout of two help pages and shows one of them in a plain window. The topic
 * given to the constructor picks the design, and BuildWindow makes the widgets from it. Both pages
 * name their button cmdPlay, so a single connection serves either. The button and a plain Escape
 * both end in close(), which also deletes the window.
 */
#include "ui/windows/help_window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <array>

#include "ui/board/art_paint.h"
#include "ui/access/board_accessible.h"
#include "ui/board/window_parts.h"

namespace marvolt {
namespace {

// ---- How to Play ----

constexpr std::array<LabelDesign, 3> kHowToPlayLabels = {{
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

// Positions are fixed and do not follow the text: the last label ends at 3000 + 1935 = 4935, which
// leaves 345 before the button at 5280. A longer text or translation needs its label's height, and
// perhaps the button's top, changed by hand.
constexpr std::array<ButtonDesign, 1> kHowToPlayButtons = {{
    {"cmdPlay", QT_TRANSLATE_NOOP("frmHelpKX", "&Play The Marvolt Wizard!"), 960, 5280, 2895, 495},
}};

// The fields run name, caption, left, top, width, height, background, then pictures, labels and
// buttons; the empty braces mean this page has no picture. The name doubles as the translation
// context of the texts above. Their labels are transparent, so this background shows behind them.
constexpr WindowDesign kHowToPlay = {
    "frmHelpKX", QT_TRANSLATE_NOOP("frmHelpKX", "Playing The Marvolt Wizard"), 4050, 1725, 5100, 6300,
    qRgb(128, 255, 255), {}, kHowToPlayLabels, kHowToPlayButtons};

// ---- Scoring ----

// Rules 4 and 5 round the game's own figures for the player; the texts stay as
// they have always read. The translations give the figures the game pays.
constexpr std::array<LabelDesign, 5> kScoringLabels = {{
    {"Label1", 120, 120, 6015, 615, kTransparent,
     QT_TRANSLATE_NOOP("frmScoreKX",
     "1.  Each time a circle in a scoring section is reached , you receive the number "
     "of points that circle represents.")},
    {"Label2", 120, 840, 6135, 855, kTransparent,
     QT_TRANSLATE_NOOP("frmScoreKX",
     "2.  As a bonus, when a circle is reached that completes a scoring section, you "
     "receive bonus points equal to the sections value multiplied by the number of "
     "different colored balls that have entered that section.")},
    {"Label3", 120, 1800, 6135, 735, kTransparent,
     QT_TRANSLATE_NOOP("frmScoreKX",
     "3.  If a ball reaches a circle at the bottom of the field, it scores the number "
     "of points indicated under that circle.")},
    {"Label4", 120, 2640, 6255, 615, kTransparent,
     QT_TRANSLATE_NOOP("frmScoreKX",
     "4. Each ball scores an additional bonus of 200 points for each different "
     "scoring section it enters.")},
    {"Label5", 120, 3360, 6255, 855, kTransparent,
     QT_TRANSLATE_NOOP("frmScoreKX",
     "5.  You win the game and get inaugerated into Marvolt Wizard Hall of Fame if "
     "you score 10,000 points.  7,500 points puts you on the road to true Marvolt "
     "Wizardry, while 5,000 is a good score for a Wizard's apprentice.")},
}};

// The last label ends at 3360 + 855 = 4215, above the button's top at 4440. The button must keep
// the name cmdPlay, which the constructor looks up on both pages.
constexpr std::array<ButtonDesign, 1> kScoringButtons = {{
    {"cmdPlay", QT_TRANSLATE_NOOP("frmScoreKX", "&Play The Marvolt Wizard!"), 1800, 4440, 2535, 495},
}};

// The button's bottom edge, 4440 + 495 = 4935, has to stay within the height of 5070.
constexpr WindowDesign kScoring = {
    "frmScoreKX", QT_TRANSLATE_NOOP("frmScoreKX", "Scoring"), 3135, 1545, 6690, 5070,
    qRgb(255, 255, 128), {}, kScoringLabels, kScoringButtons};

}  // namespace

HelpWindow::HelpWindow(HelpTopic topic, QWidget* parent) : QWidget(parent, Qt::Window) {
    ReadAsDialog(*this);
    // Any topic other than HowToPlay gets the scoring page, so a new topic needs its own case
    // here.
    BuildWindow(*this, topic == HelpTopic::HowToPlay ? kHowToPlay : kScoring);
    setWindowIcon(WindowIcon());
    // Can only follow BuildWindow, which creates the button.
    connect(FindButton(*this, "cmdPlay"), &QPushButton::clicked, this, &QWidget::close);
}

// Buttons do not use Escape themselves, so the key travels up from the focused button to the
// window and arrives here.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape counts only without modifiers; Shift+Escape, for one, goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        // The event stays accepted, so the key goes no further.
        return;
    }
    // Other keys need the base class, which ignores those it does not use and so lets them pass
    // on.
    QWidget::keyPressEvent(event);
}

}  // namespace marvolt
