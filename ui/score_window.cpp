/*
 * Builds the window that tells the player the scoring rules from constant tables: five texts, one
 * button and the window's own place and colour. The constructor hands the tables to BuildWindow,
 * which makes the child widgets and sets deletion on close, then ties the button to closing. No
 * game state is read, so the figures in the texts do not follow a change in what the game pays.
 */
#include "ui/score_window.h"

#include <QPushButton>
#include <array>

#include "ui/art_paint.h"
#include "ui/window_parts.h"

namespace marvolt {
namespace {

// Rules 4 and 5 round the game's own figures for the player; the texts stay as
// they have always read. The translations give the figures the game pays.
constexpr std::array<LabelDesign, 5> kLabels = {{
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

constexpr std::array<ButtonDesign, 1> kButtons = {{
    {"cmdPlay", QT_TRANSLATE_NOOP("frmScoreKX", "&Play The Marvolt Wizard!"), 1800, 4440, 2535, 495},
}};

// The name is also the translation context under which BuildWindow looks up each text, so it must
// stay equal to the first argument of the QT_TRANSLATE_NOOP marks above; otherwise the English
// shows.
constexpr WindowDesign kDesign = {
    "frmScoreKX", QT_TRANSLATE_NOOP("frmScoreKX", "Scoring"), 3135, 1545, 6690, 5070,
    qRgb(255, 255, 128), {}, kLabels, kButtons};

}  // namespace

ScoreWindow::ScoreWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    BuildWindow(*this, kDesign);
    setWindowIcon(WindowIcon());
    // Must follow BuildWindow: the button is found by its object name, which exists only once the
    // tables have been turned into widgets.
    connect(FindButton(*this, "cmdPlay"), &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace marvolt
