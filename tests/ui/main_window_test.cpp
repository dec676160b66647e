// The main window as the player meets it: where every control stands and how it
// looks at the start, what the board and the compass show after a game, where a
// click lands, that every die frame reaches the screen, and that nothing the
// player does during a roll is handled.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "main_window_fixture.h"
#include "ui/board/board_canvas.h"

namespace marvolt::test {
namespace {

const QColor kGrey(192, 192, 192);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWizardMagenta(206, 0, 206);

QColor ColourOf(Palette p) {
    const Rgb rgb = RgbOf(p);
    return QColor(rgb.r, rgb.g, rgb.b);
}

std::string Name(const QColor& c) {
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
           std::to_string(c.blue());
}

// The device pixel in the middle of logical pixel `at` of an image at `scale`.
QColor At(const QImage& image, int scale, QPoint at) {
    return image.pixelColor(at.x() * scale + scale / 2, at.y() * scale + scale / 2);
}

// A colour the player must see at a logical pixel of the client area.
struct PixelFact {
    std::string what;
    QPoint at;
    QColor colour;
};

void ExpectFacts(const QImage& image, int scale, const std::vector<PixelFact>& facts) {
    for (const PixelFact& f : facts) {
        const QColor seen = At(image, scale, f.at);
        EXPECT_EQ(seen, f.colour) << f.what << " at " << f.at.x() << "," << f.at.y() << " (scale "
                                  << scale << ") is " << Name(seen) << ", not " << Name(f.colour);
    }
}

// The middle of a line given in twips; exact for horizontal and vertical lines.
QPoint Middle(int x1, int y1, int x2, int y2) {
    return {(x1 + x2) / 2 / 15, (y1 + y2) / 2 / 15};
}

// A path line, or an arrow shaft, at its middle, with the pixels beside it across
// its run, which must show what lies under it: one pixel wide, where it should be.
void AddLine(std::vector<PixelFact>& facts, const std::string& what, QPoint middle, bool horizontal,
             QColor colour, QColor beside) {
    const QPoint step = horizontal ? QPoint(0, 1) : QPoint(1, 0);
    facts.push_back({what, middle, colour});
    facts.push_back({what + ", beside it", middle - step, beside});
    facts.push_back({what + ", beside it", middle + step, beside});
}

// Each spot circle in its colour: the pixel at its middle and two either side,
// well inside the antialiased rim.
std::vector<PixelFact> SpotFacts(const std::function<QColor(SpotId)>& colourOf) {
    std::vector<PixelFact> facts;
    for (SpotId id = 0; id < kSpots; ++id) {
        const Spot& spot = Board::Get().spot(id);
        const QPointF centre = layout::CircleIn(layout::SpotCircleBox(id)).center();
        const QPoint middle(int(std::floor(centre.x())), int(std::floor(centre.y())));
        const int inside = spot.kind == SpotKind::Dot ? 2 : 3;
        const std::string what = "circle of " + std::string(spot.name);
        for (const int dx : {-inside, 0, inside})
            facts.push_back({what, middle + QPoint(dx, 0), colourOf(id)});
    }
    return facts;
}

QColor FreeColourOf(SpotId id) {
    return ColourOf(kFreeColours[id]);
}

// ---------------------------------------------------------------- die faces

struct Pip {
    double x, y;
};
// The pip centres of faces 1 to 6, in pixels from a die's corner.
const std::vector<Pip> kPips[7] = {
    {},
    {{15, 15.5}},
    {{10.5, 10}, {21, 21}},
    {{6, 6}, {16, 16}, {26.5, 26.5}},
    {{9.5, 7.5}, {21.5, 7.5}, {9.5, 22.5}, {21.5, 22.5}},
    {{6, 6}, {24, 6}, {15, 16}, {6, 25}, {24, 26}},
    {{6.5, 5.5}, {23.5, 5.5}, {6.5, 15.5}, {23.5, 15.5}, {6.5, 25.5}, {23.5, 25.5}},
};
QPoint PixelOf(const Pip& p) {
    return {int(std::floor(p.x + 0.5)), int(std::floor(p.y + 0.5))};
}

// A die at `corner` shows `face`: black at each of its pips, yellow in its corners
// and at the pips of the other faces that lie clear of its own, so no other face passes.
std::vector<PixelFact> DieFacts(const std::string& die, QPoint corner, int face) {
    std::vector<PixelFact> facts;
    const std::string what = die + " showing " + std::to_string(face);
    for (const Pip& pip : kPips[face])
        facts.push_back({what + ", a pip", corner + PixelOf(pip), kBlack});
    for (const QPoint c : {QPoint(1, 1), QPoint(30, 1), QPoint(1, 30), QPoint(30, 30)})
        facts.push_back({what + ", a corner", corner + c, kYellow});
    for (int other = 1; other <= 6; ++other) {
        for (const Pip& pip : kPips[other]) {
            bool clear = true;
            for (const Pip& own : kPips[face])
                clear = clear && std::hypot(pip.x - own.x, pip.y - own.y) > 5;
            if (clear)
                facts.push_back({what + ", between its pips", corner + PixelOf(pip), kYellow});
        }
    }
    return facts;
}

const QPoint kDie1(200, 8), kDie2(240, 8);  // pctDie and pctDie2, 3000,120 and 3600,120
// pctWiz, which holds the compass square 960..3855 x 720..3615.
const QRect kWizardBox(64, 48, 193, 241);

// What the window shows at load, for any scale.
std::vector<PixelFact> LoadFacts() {
    std::vector<PixelFact> facts = SpotFacts(FreeColourOf);
    for (auto [die, corner] : {std::pair{"pctDie", kDie1}, std::pair{"pctDie2", kDie2}}) {
        const std::vector<PixelFact> five = DieFacts(die, corner, 5);
        facts.insert(facts.end(), five.begin(), five.end());
    }
    // The score box: white inside its sunken border, left of the centred "00000".
    facts.push_back({"inside txtScore", QPoint(165, 302), kWhite});
    facts.push_back({"inside txtScore", QPoint(165, 317), kWhite});
    return facts;
}

// Nothing of the compass shows while the wizard covers it: no red pixel (its
// centre, Shape2, is red) in the wizard's box, and the wizard's magenta hat instead.
void ExpectWizardCoversCompass(const QImage& image, int scale) {
    int red = 0, magenta = 0;
    for (int y = kWizardBox.top() * scale; y <= kWizardBox.bottom() * scale; ++y) {
        for (int x = kWizardBox.left() * scale; x <= kWizardBox.right() * scale; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == kRed) ++red;
            if (c == kWizardMagenta) ++magenta;
        }
    }
    EXPECT_EQ(red, 0) << "the compass shows through the wizard at scale " << scale;
    EXPECT_GT(magenta, 100 * scale * scale) << "no wizard in pctWiz at scale " << scale;
    EXPECT_NE(At(image, scale, Middle(2280, 2040, 2535, 2295)), kRed);
}

// The window painted into an image of `scale` device pixels to the logical pixel.
QImage RenderAt(QWidget* widget, int scale) {
    QImage image(widget->size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0, 128, 255));  // shows wherever nothing was painted
    widget->render(&image);
    return image;
}

// ---------------------------------------------------------------- a scripted game

struct Turn {
    int die1, die2;
    const char* spot;
};
// The yellow ball starts on Top3, goes down and across to Dot0 and straight down
// column 3 into Bottom3; the blue ball starts on Top5, goes down to Dot1 and across
// to Dot2. The last roll, 6 and 1, lights the N and E groups.
const Turn kYellowTurns[] = {
    {3, 5, "Top3"},  {4, 1, "100TL3"}, {6, 1, "Dot0"},  {4, 4, "Dot3"},
    {4, 4, "Dot8"},  {4, 4, "Dot11"},  {4, 4, "Dot16"}, {4, 4, "Dot21"},
    {4, 4, "Dot25"}, {4, 4, "Dot30"},  {4, 4, "Dot33"}, {4, 4, "Dot37"},
    {4, 4, "Dot41"}, {4, 4, "200BL4"}, {4, 4, "Dot49"}, {4, 4, "Bottom3"},
};
const Turn kBlueTurns[] = {{5, 2, "Top5"}, {4, 4, "Dot1"}, {6, 1, "Dot2"}};

// What the board and the compass show after the scripted game.
std::vector<PixelFact> GameFacts() {
    std::map<SpotId, QColor> visited;
    for (const Turn& t : kYellowTurns) visited[Board::Get().FindSpot(t.spot)] = kYellow;
    for (const Turn& t : kBlueTurns) visited[Board::Get().FindSpot(t.spot)] = kBlue;
    std::vector<PixelFact> facts = SpotFacts([&](SpotId id) {
        const auto v = visited.find(id);
        return v == visited.end() ? FreeColourOf(id) : v->second;
    });
    // A coloured circle is 17 pixels across in its 25-pixel box: 10 pixels either side
    // of it, a little above its middle (clear of the path lines), the grey around it shows.
    for (const auto& [id, colour] : visited) {
        if (Board::Get().spot(id).kind == SpotKind::Dot) continue;
        const QPointF centre = layout::CircleIn(layout::SpotCircleBox(id)).center();
        const QPoint middle(int(std::floor(centre.x())), int(std::floor(centre.y())));
        for (const int dx : {-10, 10})
            facts.push_back({"beside the circle of " + std::string(Board::Get().spot(id).name),
                             middle + QPoint(dx, -4), kGrey});
    }

    // Path lines, from their ends: LnArray 2 (Top3-100TL3), lnAcross 2 (100TL3-Dot0),
    // LnArray 9 (Dot0-Dot3), LnArray 4 (Top5-Dot1), lnAcross 4 (Dot1-Dot2), and
    // LnArray 0 (Top1-100TL1), where no ball went.
    AddLine(facts, "LnArray 2", Middle(5880, 840, 5880, 1080), false, kYellow, kGrey);
    AddLine(facts, "lnAcross 2", Middle(6000, 1200, 6600, 1200), true, kYellow, kGrey);
    AddLine(facts, "LnArray 9", Middle(6480, 1200, 6480, 1560), false, kYellow, kGrey);
    AddLine(facts, "LnArray 4", Middle(6960, 840, 6960, 1080), false, kBlue, kGrey);
    AddLine(facts, "lnAcross 4", Middle(7080, 1200, 7440, 1200), true, kBlue, kGrey);
    facts.push_back({"hidden LnArray 0", Middle(4800, 840, 4800, 1080), kGrey});

    // The compass after 6 and 1: N and E lit, the others black; the numbers 1, 6
    // and 7 on yellow, the others on grey; the red centre uncovered.
    AddLine(facts, "LnNorth", Middle(2400, 1320, 2400, 2040), false, kRed, kGrey);
    AddLine(facts, "LnEast", Middle(2520, 2160, 3240, 2160), true, kRed, kGrey);
    AddLine(facts, "LnSouth", Middle(2400, 2280, 2400, 3000), false, kBlack, kGrey);
    AddLine(facts, "LnWest", Middle(2280, 2160, 1560, 2160), true, kBlack, kGrey);
    facts.push_back({"Shape2", Middle(2280, 2040, 2535, 2295), kRed});
    const struct {
        const char* label;
        int left, top;
        QColor background;
    } labels[] = {
        {"lbl1 0", 1440, 1200, kYellow}, {"lbl1 1", 2400, 1080, kYellow},
        {"lbl1 2", 3240, 1200, kYellow}, {"lbl6", 3360, 2040, kYellow},
        {"lbl7", 3600, 2040, kYellow},   {"lbl12 1", 2280, 840, kGrey},
        {"lbl4", 2400, 3000, kGrey},     {"lbl2", 1320, 2040, kGrey},
        {"lbl8", 3360, 3120, kGrey},
    };
    for (const auto& l : labels) {
        // The top row of a label is its background: the digits start lower.
        for (const int dx : {0, 2})
            facts.push_back({l.label, QPoint(l.left / 15 + dx, l.top / 15), l.background});
    }

    for (const std::vector<PixelFact>& die :
         {DieFacts("pctDie", kDie1, 6), DieFacts("pctDie2", kDie2, 1)})
        facts.insert(facts.end(), die.begin(), die.end());
    return facts;
}

// ================================================================ layout and look at load

struct WidgetCase {
    const char* name;
    QRect box;  // pixels in the client area; an auto-sized label keeps only the corner
    bool autoSized;
    double points;  // 0 for the pictures
    bool bold;
    std::optional<QString> text;
    bool shown;
};

const WidgetCase kWidgetCases[] = {
    {"cmdRoll", {40, 8, 145, 33}, false, 8.25, false, "&Roll", true},
    {"pctDie", {200, 8, 32, 32}, false, 0, false, {}, true},
    {"pctDie2", {240, 8, 32, 32}, false, 0, false, {}, true},
    {"pctWiz", {64, 48, 193, 241}, false, 0, false, {}, true},
    {"Label2", {104, 296, 48, 20}, true, 12, true, "Score", true},
    {"txtScore", {160, 296, 65, 28}, false, 12, true, "00000", true},
    {"lblInstructions",
     {56, 328, 201, 65},
     false,
     9.75,
     false,
     "Welcome to the Marvolt Wizard!             Begin by rolling the dice.",
     true},
    {"lblEnd", {56, 400, 201, 81}, false, 9.75, false, " ", true},
    {"lblAgain", {112, 456, 95, 20}, true, 12, true, "Play Again?", false},
    {"cmdYes", {64, 488, 81, 41}, false, 9.75, true, "&Yes", false},
    {"cmdNo", {160, 488, 81, 41}, false, 9.75, true, "&No", false},
};

QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    return "(no text)";
}

TEST_F(MainWindowTest, WindowHasItsCaptionPlaceAndClientArea) {
    EXPECT_EQ(window_->objectName(), "frmDice");
    EXPECT_EQ(window_->windowTitle(), "The Marvolt Wizard");
    EXPECT_EQ(window_->frameGeometry().topLeft(), QPoint(114, 43));
    const QMenuBar* menu = window_->menuBar();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(Client()->geometry(), QRect(0, menu->geometry().bottom() + 1, 573, 562));
    EXPECT_EQ(window_->size(), QSize(573, 562 + menu->height()));
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixelColor(2, 559), kGrey);
    EXPECT_EQ(shot.pixelColor(570, 2), kGrey);
}

TEST_F(MainWindowTest, LeftHalfControlsStandWhereDesignedWithTheirFontsAndTexts) {
    for (const WidgetCase& c : kWidgetCases) {
        SCOPED_TRACE(c.name);
        QWidget* w = Child(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), Client());
        EXPECT_EQ(w->isVisible(), c.shown);
        if (c.autoSized) {
            // The caption's own size at the design corner: all of it shows, and no more.
            EXPECT_EQ(w->pos(), c.box.topLeft());
            const QFontMetrics metrics(w->font());
            const QSize caption(metrics.horizontalAdvance(*c.text), metrics.height());
            EXPECT_GE(w->width(), caption.width());
            EXPECT_GE(w->height(), caption.height());
            EXPECT_LE(w->width(), caption.width() + 4);
            EXPECT_LE(w->height(), caption.height() + 4);
        } else {
            EXPECT_EQ(w->geometry(), c.box);
        }
        if (c.points > 0) {
            const QFontInfo font(w->font());
            EXPECT_EQ(font.family(), "Liberation Sans");
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points);
            EXPECT_EQ(font.bold(), c.bold);
        }
        if (c.text) {
            EXPECT_EQ(TextOf(w), *c.text);
        }
    }
    auto* label = Child<QLabel>("lblInstructions");
    EXPECT_TRUE(label->wordWrap());
    EXPECT_TRUE(Child<QLabel>("lblEnd")->wordWrap());
    EXPECT_EQ(int(label->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
    // "Play Again?" lies over the lower part of lblEnd: later in the stacking order.
    const QObjectList& stack = Client()->children();
    EXPECT_GT(stack.indexOf(Child("lblAgain")), stack.indexOf(Child("lblEnd")));
}

TEST_F(MainWindowTest, RollHoldsTheFocusFirstAndTheScoreBoxTakesNone) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    auto* roll = Child<QPushButton>("cmdRoll");
    auto* score = Child<QLineEdit>("txtScore");
    EXPECT_TRUE(roll->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), roll);

    // The tab order from the window: Roll comes first, the score box never.
    std::vector<QWidget*> chain;
    for (QWidget* w = window_->nextInFocusChain(); w != window_; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            chain.push_back(w);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), roll);
    EXPECT_EQ(std::count(chain.begin(), chain.end(), score), 0);
    EXPECT_EQ(int(score->focusPolicy() & Qt::TabFocus), 0);

    EXPECT_TRUE(score->isReadOnly());
    EXPECT_EQ(int(score->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
    EXPECT_TRUE(score->hasFrame());
    QTest::keyClick(window_, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), score);
}

// The score box is read-only: the mouse may select its text and open its Copy menu,
// as in any read-only box, but changes neither the score nor the game.
TEST_F(MainWindowTest, TheMouseOnTheScoreBoxChangesNeitherTheScoreNorTheGame) {
    auto* score = Child<QLineEdit>("txtScore");
    const GameState before = state();
    QWindow* window = window_->windowHandle();
    const QRect box(score->mapTo(window_, QPoint(0, 0)), score->size());
    QTest::mouseDClick(window, Qt::LeftButton, {}, box.center());
    QTest::mousePress(window, Qt::LeftButton, {}, box.topLeft() + QPoint(3, box.height() / 2));
    QTest::mouseMove(window, box.topRight() + QPoint(-3, box.height() / 2));
    QTest::mouseRelease(window, Qt::LeftButton, {}, box.topRight() + QPoint(-3, box.height() / 2));
    QTest::keyClick(window, Qt::Key_Delete);
    QTest::keyClick(window, Qt::Key_7);
    QTest::mouseClick(window, Qt::RightButton, {}, box.center());
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    EXPECT_EQ(score->text(), "00000");
    EXPECT_NE(QApplication::focusWidget(), score);
    EXPECT_EQ(FirstDifference(before, state()), "");
}

// ================================================================ pixels

TEST_F(MainWindowTest, AtLoadCirclesAreFreeBothDiceShowFiveAndTheWizardHidesTheCompass) {
    const QImage shot = Shot();
    ExpectFacts(shot, 1, LoadFacts());
    ExpectWizardCoversCompass(shot, 1);
}

class PlayedGameTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const Turn& t : kYellowTurns) Play(t.die1, t.die2, t.spot);
        ASSERT_EQ(state().strPosition, "BlueBall");
        for (const Turn& t : kBlueTurns) Play(t.die1, t.die2, t.spot);
        ASSERT_EQ(state().strPosition, "Dot2");
        ASSERT_EQ(seams_.beeps, 0);
        ASSERT_FALSE(Child("pctWiz")->isVisible());
    }
};

TEST_F(PlayedGameTest, BoardShowsBothPathsAndTheCompassShowsTheLastRoll) {
    ExpectFacts(Shot(), 1, GameFacts());
}

// ================================================================ clicks

// The centre and the corner pixels of every click target reach that spot; the
// pixels just outside a target reach none.
TEST_F(MainWindowTest, AClickReachesExactlyTheTargetUnderIt) {
    auto* board = qobject_cast<BoardCanvas*>(Client());
    ASSERT_NE(board, nullptr);
    QSignalSpy clicked(board, &BoardCanvas::targetClicked);
    std::vector<QRect> boxes;
    for (SpotId id = 0; id < kSpots; ++id) boxes.push_back(layout::SpotTargetBox(id).px().toRect());

    for (SpotId id = 0; id < kSpots; ++id) {
        const QRect box = boxes[id];
        const std::string name(Board::Get().spot(id).name);
        for (const QPoint p : {CentreOf(id), box.topLeft(), box.bottomRight()}) {
            GameTestAccess::State(window_->game()).targetEnabled.fill(true);
            clicked.clear();
            ClickAt(p);
            ASSERT_EQ(clicked.size(), 1) << name << " at " << p.x() << "," << p.y();
            EXPECT_EQ(clicked.front().front().toInt(), id)
                << name << " at " << p.x() << "," << p.y();
        }
        const QPoint mid = box.center();
        for (const QPoint p : {QPoint(box.left() - 1, mid.y()), QPoint(box.right() + 1, mid.y()),
                               QPoint(mid.x(), box.top() - 1), QPoint(mid.x(), box.bottom() + 1)}) {
            if (std::any_of(boxes.begin(), boxes.end(),
                            [&](const QRect& b) { return b.contains(p); }))
                continue;
            GameTestAccess::State(window_->game()).targetEnabled.fill(true);
            clicked.clear();
            ClickAt(p);
            EXPECT_EQ(clicked.size(), 0) << "beside " << name << " at " << p.x() << "," << p.y();
        }
    }
}

class StartChoiceTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

// A double allows only its own circle: the others beep, its own takes the ball.
TEST_P(StartChoiceTest, ClickOnTheCircleADieShowsStartsTheBallThere) {
    const int n = GetParam();
    RollWith(n, n);
    const std::string own = "Top" + std::to_string(n);
    const std::string other = "Top" + std::to_string(n % 6 + 1);
    const GameState before = state();
    ClickSpot(other);
    EXPECT_EQ(seams_.beeps, 1);
    EXPECT_EQ(FirstDifference(before, state()), "");

    ClickSpot(own);
    EXPECT_EQ(seams_.beeps, 1);
    EXPECT_EQ(state().strPosition, own);
    EXPECT_EQ(Shot().pixelColor(CentreOf(Spot(own))), kYellow);
    EXPECT_EQ(Child<QLabel>("lblInstructions")->text(), "Now roll the dice!");
}

INSTANTIATE_TEST_SUITE_P(EveryTopCircle, StartChoiceTest, ::testing::Range(1, 7));

// Only the six top targets take clicks at load: every other spot ignores its
// click without a beep, and the top circles refuse theirs with one (no die shows).
TEST_F(MainWindowTest, DisabledTargetsIgnoreClicksAndRefusedOnesBeep) {
    const GameState before = state();
    const QImage shot = Shot();
    for (SpotId id = 0; id < kSpots; ++id) {
        const bool top = Board::Get().spot(id).kind == SpotKind::Top;
        const int beeps = seams_.beeps;
        ClickAt(CentreOf(id));
        EXPECT_EQ(seams_.beeps, beeps + (top ? 1 : 0)) << Board::Get().spot(id).name;
    }
    EXPECT_EQ(FirstDifference(before, state()), "");
    EXPECT_TRUE(Shot() == shot) << "the window changed";
}

// A press on one target released on another, or beside it, is no click.
TEST_F(MainWindowTest, PressAndReleaseOnDifferentTargetsIsNoClick) {
    RollWith(2, 5);
    const GameState before = state();
    QTest::mousePress(Client(), Qt::LeftButton, {}, CentreOf(Spot("Top2")));
    QTest::mouseRelease(Client(), Qt::LeftButton, {}, CentreOf(Spot("Top5")));
    QTest::mousePress(Client(), Qt::LeftButton, {}, CentreOf(Spot("Top5")));
    QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(CentreOf(Spot("Top5")).x(), 70));
    EXPECT_EQ(seams_.beeps, 0);
    EXPECT_EQ(FirstDifference(before, state()), "");
    ClickSpot("Top5");
    EXPECT_EQ(state().strPosition, "Top5");
}

// ================================================================ the roll

// Each of the sixteen frames is on the screen before its pause: the die was
// painted since its frame began, with the frame's face, and the screen shows it.
TEST_F(MainWindowTest, EveryDieFrameIsPaintedBeforeItsPause) {
    static constexpr int kFaces[16] = {1, 2, 3, 4, 5, 6, 2, 4, 6, 5, 4, 3, 2, 1, 3, 6};
    seams_.faces = [](int frame) { return kFaces[frame % 16]; };

    QWidget* dice[2] = {Child("pctDie"), Child("pctDie2")};
    struct PaintCounter : QObject {
        QWidget* dice[2];
        const GameState* game;
        int paints[2] = {0, 0};
        int facePainted[2] = {0, 0};
        bool eventFilter(QObject* watched, QEvent* event) override {
            for (int i = 0; i < 2; ++i) {
                if (watched == dice[i] && event->type() == QEvent::Paint) {
                    ++paints[i];
                    facePainted[i] = game->dieFace[i];
                }
            }
            return false;
        }
    } counter;
    counter.dice[0] = dice[0];
    counter.dice[1] = dice[1];
    counter.game = &state();
    for (QWidget* die : dice) die->installEventFilter(&counter);

    // Paints of the die in play when each frame began, and the frames seen at a pause.
    std::map<int, int> paintsAtFrameStart;
    std::set<int> pausedFrames;
    int lastFrame = -1;
    seams_.onSleep = [&] {
        const int frame = seams_.randoms - 1;
        const int box = frame < 8 ? 0 : 1;
        if (frame != lastFrame) {
            // The frame's first pause.
            pausedFrames.insert(frame);
            lastFrame = frame;
            EXPECT_EQ(state().dieFace[box], kFaces[frame]) << "frame " << frame;
            EXPECT_GT(counter.paints[box], paintsAtFrameStart[frame])
                << "frame " << frame << " not painted";
            EXPECT_EQ(counter.facePainted[box], kFaces[frame]) << "frame " << frame;
            const QPoint corner = dice[box]->mapTo(window_, QPoint(0, 0));
            const QImage screen = window_->screen()
                                      ->grabWindow(window_->winId(), corner.x(), corner.y(), 32, 32)
                                      .toImage();
            ExpectFacts(screen, 1,
                        DieFacts(box ? "pctDie2 on the screen" : "pctDie on the screen",
                                 QPoint(0, 0), kFaces[frame]));
            paintsAtFrameStart[frame + 1] = counter.paints[frame + 1 < 8 ? 0 : 1];
        }
    };
    paintsAtFrameStart[0] = counter.paints[0];
    RollWith(1, 1);
    EXPECT_EQ(pausedFrames.size(), 16u);
    EXPECT_EQ(state().lblDie, "4");
    EXPECT_EQ(state().lblDie2, "6");
    for (QWidget* die : dice) die->removeEventFilter(&counter);
}

// A click of Roll, Enter or Alt+R, made during a roll, rolls nothing, and a click
// on a top circle or its digit key moves nothing, whether the window system
// delivers them at once or after the roll. `Inject` makes them all from inside
// the roll's first pause.
class InputDuringRollTest : public MainWindowTest {
protected:
    void Inject() {
        QPushButton* roll = Child<QPushButton>("cmdRoll");
        const QPoint top = CentreOf(Spot(target_));
        const QPoint centre = roll->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                roll, new QMouseEvent(type, centre, roll->mapToGlobal(centre), Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(
                Client(), new QMouseEvent(type, top, Client()->mapToGlobal(top), Qt::LeftButton,
                                          Qt::LeftButton, Qt::NoModifier));
        }
        QTest::mouseClick(roll, Qt::LeftButton);
        QTest::mouseClick(Client(), Qt::LeftButton, {}, top);
        // Enter and Alt+R roll; a digit clicks its top circle.
        const int digit = Qt::Key_0 + (target_.back() - '0');
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window_, new QKeyEvent(type, digit, Qt::NoModifier));
        QTest::keyClick(window_, Qt::Key_Return);
        QTest::keyClick(window_, Qt::Key_R, Qt::AltModifier);
        QTest::keyClick(window_, Qt::Key(digit));
    }
    void InjectOnFirstPause() {
        injected_ = false;
        seams_.onSleep = [this] {
            if (!injected_) {
                injected_ = true;
                Inject();
            }
        };
    }
    // The roll made with input injected must leave the game as the same roll alone does.
    void ExpectOnlyTheRoll(Game& alone, int die1, int die2) {
        reference_.Force(die1, die2);
        alone.RollDice();
        InjectOnFirstPause();
        const int randoms = seams_.randoms;
        RollWith(die1, die2);
        seams_.onSleep = nullptr;
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_TRUE(injected_);
        EXPECT_EQ(seams_.randoms, randoms + 16) << "more than one roll";
        EXPECT_EQ(seams_.beeps, 0);
        EXPECT_EQ(FirstDifference(alone.state(), state()), "") << "the game changed beyond the roll";
    }

    ForcedSeams reference_;
    std::string target_;
    bool injected_ = false;
};

TEST_F(InputDuringRollTest, NothingThePlayerDoesDuringARollIsHandled) {
    Game alone(reference_);
    // The start roll: a leaked click on Top2 would start the ball there.
    target_ = "Top2";
    ExpectOnlyTheRoll(alone, 2, 5);
    ASSERT_EQ(state().strPosition, "");

    // A roll from Top2 that offers nothing leaves Roll enabled: a leaked Roll would roll again.
    ClickSpot("Top2");
    alone.ClickTarget(Spot("Top2"));
    ASSERT_EQ(state().strPosition, "Top2");
    target_ = "Top3";
    ExpectOnlyTheRoll(alone, 1, 1);
    EXPECT_TRUE(state().cmdRollEnabled);
    EXPECT_TRUE(Child<QPushButton>("cmdRoll")->isEnabled());
}

struct CloseCase {
    const char* name;
    std::function<void(DiceWindow*)> request;
};
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}
class CloseDuringRollTest : public MainWindowTest,
                            public ::testing::WithParamInterface<CloseCase> {};

// A close asked for mid-roll waits for the roll: the window stays, the roll ends,
// and then the window closes and goes.
TEST_P(CloseDuringRollTest, WindowClosesOnlyAfterTheRoll) {
    QSignalSpy closed(window_.data(), &DiceWindow::closedByPlayer);
    int pauses = 0;
    bool stayed = true;
    seams_.onSleep = [&] {
        if (pauses++ == 0) GetParam().request(window_);
        stayed = stayed && window_ && window_->isVisible() && closed.isEmpty();
    };
    RollWith(3, 4);
    EXPECT_TRUE(stayed) << "the window went during the roll";
    EXPECT_GT(pauses, 1);
    QCoreApplication::processEvents();
    ProcessDeferredDeletes();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(window_.isNull()) << "the window is still there after the roll";
}

// A close() of the window, and a click on its close box as the window system
// delivers it.
const CloseCase kCloseCases[] = {
    {"Close", [](DiceWindow* w) { w->close(); }},
    {"CloseBox",
     [](DiceWindow* w) { QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent); }},
};
INSTANTIATE_TEST_SUITE_P(Requests, CloseDuringRollTest, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ================================================================ at 200 %

// Some 2 x 2 block of device pixels in the region is not one colour, and some
// pixel is a blend: the region was painted at twice the resolution and smoothed,
// not painted once and doubled.
void ExpectSmoothAtTwice(const QImage& image, const std::string& what, QRect logical) {
    bool finer = false;
    int blends = 0;
    for (int y = logical.top() * 2; y <= logical.bottom() * 2; y += 2) {
        for (int x = logical.left() * 2; x <= logical.right() * 2; x += 2) {
            const QRgb p = image.pixel(x, y);
            finer = finer || image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                    image.pixel(x + 1, y + 1) != p;
            for (const QRgb q : {p, image.pixel(x + 1, y + 1)}) {
                const int r = qRed(q);
                if (r == qGreen(q) && r == qBlue(q) && r > 0 && r < 192) ++blends;
            }
        }
    }
    EXPECT_TRUE(finer) << what << " is doubled pixels";
    EXPECT_GT(blends, 0) << what << " has no smoothed edge";
}

TEST_F(MainWindowTest, AtTwiceTheResolutionTheWindowPaintsTheSameAndSmooth) {
    const QImage image = RenderAt(Client(), 2);
    ASSERT_EQ(image.size(), QSize(1146, 1124));
    ExpectFacts(image, 2, LoadFacts());
    ExpectWizardCoversCompass(image, 2);
    ExpectSmoothAtTwice(image, "the circle of Top1",
                        layout::CircleIn(layout::SpotTargetBox(Spot("Top1"))).toRect());
    ExpectSmoothAtTwice(image, "the circle of Dot0",
                        layout::CircleIn(layout::SpotTargetBox(Spot("Dot0"))).toRect());
}

TEST_F(PlayedGameTest, AtTwiceTheResolutionTheBoardAndCompassShowTheSame) {
    const QImage image = RenderAt(Client(), 2);
    ExpectFacts(image, 2, GameFacts());
    ExpectSmoothAtTwice(image, "the centre of the compass",
                        layout::CircleIn(layout::kShape2).toRect());
}

}  // namespace
}  // namespace marvolt::test
