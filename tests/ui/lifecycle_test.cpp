// The flow between the windows: start, Restart and Yes, leaving a game through the
// closing window and coming back, the help windows beside it all, and About, which
// holds up everything else while it is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/game_test_access.h"
#include "common/state_diff.h"
#include "game/forced_seams.h"
#include "ui/windows/about_window.h"
#include "ui/app.h"
#include "ui/dice_window.h"
#include "ui/windows/exit_window.h"
#include "ui/windows/help_window.h"
#include "ui/board/layout.h"

namespace marvolt {
namespace {

constexpr SpotId kTop3 = SpotAt(0, 2);
constexpr SpotId kBelowTop3 = SpotAt(1, 2);

void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

template <typename W>
std::vector<W*> VisibleWindows() {
    std::vector<W*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<W*>(w); window && window->isVisible()) found.push_back(window);
    }
    return found;
}

// How many help windows of the design named `name` are open.
int VisibleHelp(const char* name) {
    int open = 0;
    for (const HelpWindow* window : VisibleWindows<HelpWindow>()) open += window->objectName() == QLatin1String(name);
    return open;
}

QAction* Menu(DiceWindow* window, const char* name) {
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

template <typename W = QWidget>
W* Control(QWidget* window, const char* name) {
    auto* control = window->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

void Click(QWidget* window, const char* button) {
    auto* b = Control<QPushButton>(window, button);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// A click on a spot's click target, where the player would click it.
void ClickSpotOnBoard(DiceWindow* window, SpotId spot) {
    const QPoint centre = layout::SpotTargetBox(spot).px().center().toPoint();
    QTest::mouseClick(window->centralWidget(), Qt::LeftButton, {}, centre);
}

int VisiblePathLines(const GameState& g) {
    int n = 0;
    for (const PathLineState& line : g.pathLines) n += line.visible;
    return n;
}

// The window exactly as a new game brings it up.
void ExpectLoadState(DiceWindow* window) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const GameState& g = window->game().state();
    EXPECT_EQ(g.txtScore, "00000");
    EXPECT_EQ(g.intScore, 0);
    EXPECT_EQ(g.strPosition, "");
    EXPECT_EQ(g.strBall, "Yellow");
    EXPECT_EQ(g.lblDie, "0");
    EXPECT_EQ(VisiblePathLines(g), 0);
    EXPECT_TRUE(g.cmdRollEnabled);

    // What the player sees.
    EXPECT_EQ(Control<QLineEdit>(window, "txtScore")->text(), "00000");
    EXPECT_EQ(Control<QLabel>(window, "lblInstructions")->text().toStdString(), Game::kWelcome);
    EXPECT_TRUE(Control(window, "pctWiz")->isVisible());
    EXPECT_TRUE(Control(window, "cmdRoll")->isEnabled());
    EXPECT_FALSE(Control(window, "cmdYes")->isVisible());
    EXPECT_FALSE(Control(window, "cmdNo")->isVisible());
    EXPECT_FALSE(Control(window, "lblAgain")->isVisible());

    // Every circle in its free colour, painted so, and only the top circles clickable.
    const Board& board = Board::Get();
    const QImage shot = window->centralWidget()->grab().toImage();
    for (SpotId s = 0; s < kSpots; ++s) {
        const Spot& spot = board.spot(s);
        SCOPED_TRACE(std::string(spot.name));
        EXPECT_EQ(g.spotColour[s], spot.kind == SpotKind::Dot ? Palette::Black : Palette::LightGrey);
        EXPECT_EQ(g.targetEnabled[s], spot.kind == SpotKind::Top);
        const Rgb free = RgbOf(g.spotColour[s]);
        const QPoint centre = layout::SpotCircleBox(s).px().center().toPoint();
        EXPECT_EQ(shot.pixelColor(centre), QColor(free.r, free.g, free.b));
    }
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(VisibleWindows<QWidget>().empty()) << "a window left over from another test";
        app_.Start();
        FlushDeletes();
        ASSERT_NE(app_.mainWindow(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app_.mainWindow()));
    }
    void TearDown() override {
        // The closing window refuses every close but its own; the App deletes what is left.
        FlushDeletes();
    }

    DiceWindow* Main() { return app_.mainWindow(); }

    // The yellow ball started on Top3 and moved one spot down.
    void PlayIntoTheGame() {
        DiceWindow* w = Main();
        world_.Force(3, 5);
        Click(w, "cmdRoll");
        ASSERT_TRUE(w->game().state().targetEnabled[kTop3]);
        ClickSpotOnBoard(w, kTop3);
        ASSERT_EQ(w->game().state().strPosition, "Top3");
        world_.Force(4, 4);  // 4 points south
        Click(w, "cmdRoll");
        ASSERT_TRUE(w->game().state().targetEnabled[kBelowTop3]);
        ClickSpotOnBoard(w, kBelowTop3);
        ASSERT_EQ(w->game().state().spotColour[kBelowTop3], Palette::Yellow);
        ASSERT_EQ(VisiblePathLines(w->game().state()), 1);
    }

    void EndTheGame() {
        ASSERT_NO_FATAL_FAILURE(PlayIntoTheGame());
        GameTestAccess::GameOver(Main()->game());
        Main()->Render();
        ASSERT_TRUE(Control(Main(), "cmdYes")->isVisible());
    }

    void OpenHelpWindows() {
        Menu(Main(), "mnuHelpHowto")->trigger();
        Menu(Main(), "mnuHelpScore")->trigger();
        ASSERT_NE(app_.howToPlayWindow(), nullptr);
        ASSERT_NE(app_.scoringWindow(), nullptr);
        ASSERT_TRUE(app_.howToPlayWindow()->isVisible());
        ASSERT_TRUE(app_.scoringWindow()->isVisible());
    }

    test::ForcedSeams world_;
    App app_{&world_};
};

TEST_F(LifecycleTest, ProgramStartShowsOnlyTheMainWindowWithANewGame) {
    EXPECT_EQ(VisibleWindows<QWidget>(), std::vector<QWidget*>{Main()});
    EXPECT_EQ(Main()->objectName(), "frmDice");
    EXPECT_EQ(app_.closingWindow(), nullptr);
    EXPECT_EQ(app_.howToPlayWindow(), nullptr);
    EXPECT_EQ(app_.scoringWindow(), nullptr);
    ExpectLoadState(Main());
}

// ---- Every way from a game to the next one ----

struct Route {
    const char* name;
    bool gameOver;        // the route starts at the end of a game (Yes, No)
    bool viaClosing;      // through the closing window and its Play
    std::function<void(DiceWindow*)> leave;
};

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {"Restart", false, false, [](DiceWindow* w) { Menu(w, "mnuGameRestart")->trigger(); }},
        {"Yes", true, false, [](DiceWindow* w) { Click(w, "cmdYes"); }},
        {"Exit", false, true, [](DiceWindow* w) { Menu(w, "mnuGameExit")->trigger(); }},
        {"No", true, true, [](DiceWindow* w) { Click(w, "cmdNo"); }},
        {"CloseBox", false, true, [](DiceWindow* w) { EXPECT_TRUE(w->close()); }},
    };
    return routes;
}

void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

class LifecycleRouteTest : public LifecycleTest, public ::testing::WithParamInterface<Route> {
protected:
    void Prepare() {
        if (GetParam().gameOver) {
            ASSERT_NO_FATAL_FAILURE(EndTheGame());
        } else {
            ASSERT_NO_FATAL_FAILURE(PlayIntoTheGame());
        }
    }
    // Leaves the game by the route; through the closing window, checks it and presses Play.
    void TakeRoute(QPointer<DiceWindow> old) {
        const Route& r = GetParam();
        r.leave(old);
        if (r.viaClosing) {
            FlushDeletes();
            EXPECT_TRUE(old.isNull()) << "the main window is still there";
            EXPECT_EQ(app_.mainWindow(), nullptr);
            EXPECT_TRUE(VisibleWindows<DiceWindow>().empty());
            ExitWindow* closing = app_.closingWindow();
            ASSERT_NE(closing, nullptr);
            EXPECT_TRUE(closing->isVisible());
            EXPECT_EQ(VisibleWindows<ExitWindow>(), std::vector<ExitWindow*>{closing});
            QPointer<ExitWindow> closingGuard(closing);
            Click(closing, "cmdPlay");
            FlushDeletes();
            EXPECT_TRUE(closingGuard.isNull()) << "Play leaves the closing window open";
        }
        FlushDeletes();
    }
};

// A closed main window lingers until the event loop next turns; a click the window
// system had queued for it before it went (the second click of a double click on Exit
// in the Game menu, say) must not roll its dice: the roll's flush of pending events
// would delete the window under the roll (found by the monkey under AddressSanitizer).
TEST_P(LifecycleRouteTest, AClosedMainWindowTakesNoRoll) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    QPointer<DiceWindow> old = Main();
    QWindow* handle = old->windowHandle();
    const QPoint roll = Control(old, "cmdRoll")->mapTo(old, QPoint(10, 10));
    GetParam().leave(old);
    ASSERT_FALSE(old.isNull());
    ASSERT_FALSE(old->isVisible());
    const int reseeds = world_.reseeds;
    QTest::mouseClick(handle, Qt::LeftButton, {}, roll);
    EXPECT_EQ(world_.reseeds, reseeds) << "the closed window rolled its dice";
    FlushDeletes();
    EXPECT_TRUE(old.isNull());
}

// Restart and Yes give a new window straight away; Exit, No and the close box go through
// the closing window, whose Play gives a new window. Never the old game.
TEST_P(LifecycleRouteTest, LeadsToANewMainWindowWithANewGame) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    QPointer<DiceWindow> old = Main();
    ASSERT_NO_FATAL_FAILURE(TakeRoute(old));

    EXPECT_TRUE(old.isNull()) << "the old main window survived";
    DiceWindow* now = Main();
    // (The old window is destroyed, so the new one may well reuse its address.)
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(VisibleWindows<DiceWindow>(), std::vector<DiceWindow*>{now});
    EXPECT_EQ(app_.closingWindow(), nullptr);
    EXPECT_TRUE(VisibleWindows<ExitWindow>().empty());
    ExpectLoadState(now);

    // And the new game plays.
    world_.Force(6, 1);
    Click(now, "cmdRoll");
    EXPECT_EQ(now->game().state().lblDie, "6");
    EXPECT_TRUE(now->game().state().targetEnabled[SpotAt(0, 5)]);
}

// How to Play and Scoring are not the game's: they stay, the very same windows.
TEST_P(LifecycleRouteTest, HelpWindowsStayOpen) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_NO_FATAL_FAILURE(OpenHelpWindows());
    QPointer<HelpWindow> help = app_.howToPlayWindow();
    QPointer<HelpWindow> score = app_.scoringWindow();
    ASSERT_NO_FATAL_FAILURE(TakeRoute(Main()));

    ASSERT_FALSE(help.isNull());
    ASSERT_FALSE(score.isNull());
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(score->isVisible());
    EXPECT_EQ(app_.howToPlayWindow(), help.data());
    EXPECT_EQ(app_.scoringWindow(), score.data());
    EXPECT_EQ(VisibleHelp("frmHelpKX"), 1);
    EXPECT_EQ(VisibleHelp("frmScoreKX"), 1);
    ExpectLoadState(Main());
}

// The style keeps the face of every button it draws, under the button's palette. The
// next game's buttons must come with the very palette of the last game's, or each game
// would leave its buttons' faces behind for the rest of the program's run.
TEST_P(LifecycleRouteTest, NextMainWindowsButtonsHaveTheLastOnesPalette) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    QPointer<DiceWindow> old = Main();
    const std::array<const char*, 3> buttons = {"cmdRoll", "cmdYes", "cmdNo"};
    std::array<qint64, 3> before{};
    for (std::size_t i = 0; i < buttons.size(); ++i) before[i] = Control(old, buttons[i])->palette().cacheKey();
    ASSERT_NO_FATAL_FAILURE(TakeRoute(old));

    DiceWindow* now = Main();
    ASSERT_NE(now, nullptr);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(Control(now, buttons[i])->palette().cacheKey(), before[i]) << buttons[i];
}

INSTANTIATE_TEST_SUITE_P(Routes, LifecycleRouteTest, ::testing::ValuesIn(Routes()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The closing window ----

// Exit ends the program at once, help windows or not: nothing else happens first.
TEST_F(LifecycleTest, ClosingWindowExitEndsTheProgramWithHelpWindowsOpen) {
    QSignalSpy exitProgram(&app_, &App::exitProgram);
    ASSERT_NO_FATAL_FAILURE(OpenHelpWindows());
    Menu(Main(), "mnuGameExit")->trigger();
    FlushDeletes();
    ExitWindow* closing = app_.closingWindow();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(exitProgram.count(), 0);

    Click(closing, "cmdExit");
    FlushDeletes();
    EXPECT_EQ(exitProgram.count(), 1);
    EXPECT_EQ(app_.mainWindow(), nullptr);  // no new game on the way out
    EXPECT_TRUE(VisibleWindows<DiceWindow>().empty());
    EXPECT_NE(app_.howToPlayWindow(), nullptr);
    EXPECT_NE(app_.scoringWindow(), nullptr);
}

// The closing window has no close box; leaving it by the window system changes nothing.
TEST_F(LifecycleTest, ClosingWindowStaysUntilPlayOrExit) {
    QSignalSpy exitProgram(&app_, &App::exitProgram);
    Main()->close();
    FlushDeletes();
    ExitWindow* closing = app_.closingWindow();
    ASSERT_NE(closing, nullptr);
    EXPECT_FALSE(closing->close());
    FlushDeletes();
    EXPECT_EQ(app_.closingWindow(), closing);
    EXPECT_TRUE(closing->isVisible());
    EXPECT_EQ(app_.mainWindow(), nullptr);
    EXPECT_EQ(exitProgram.count(), 0);
}

// ---- How to Play and Scoring ----

struct HelpCase {
    const char* name;
    const char* menu;
    std::function<QWidget*(const App&)> window;
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class LifecycleHelpTest : public LifecycleTest, public ::testing::WithParamInterface<HelpCase> {
protected:
    QWidget* Window() { return GetParam().window(app_); }
};

const std::vector<HelpCase>& HelpCases() {
    static const std::vector<HelpCase> cases = {
        {"HowToPlay", "mnuHelpHowto", [](const App& a) -> QWidget* { return a.howToPlayWindow(); }},
        {"Scoring", "mnuHelpScore", [](const App& a) -> QWidget* { return a.scoringWindow(); }},
    };
    return cases;
}

// Showing it again brings the open one to the front; there is never a second one.
TEST_P(LifecycleHelpTest, OpensOnceAndComesToTheFront) {
    QAction* show = Menu(Main(), GetParam().menu);
    show->trigger();
    QWidget* first = Window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
    EXPECT_FALSE(first->isModal());

    Main()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main()));
    show->trigger();
    FlushDeletes();
    EXPECT_EQ(Window(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(first)) << "not brought to the front";
    int open = 0;
    for (QWidget* w : VisibleWindows<QWidget>()) open += w->metaObject() == first->metaObject();
    EXPECT_EQ(open, 1);
}

// Its Play only closes it: the game goes on untouched, and the next show is a fresh window.
TEST_P(LifecycleHelpTest, PlayClosesItAndLeavesTheGameAlone) {
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheGame());
    const GameState before = Main()->game().state();
    DiceWindow* main = Main();
    Menu(main, GetParam().menu)->trigger();
    QPointer<QWidget> window = Window();
    ASSERT_FALSE(window.isNull());

    Click(window, "cmdPlay");
    FlushDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Main(), main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(FirstDifference(before, main->game().state()), "");
    EXPECT_EQ(app_.closingWindow(), nullptr);

    Menu(main, GetParam().menu)->trigger();
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(HelpWindows, LifecycleHelpTest, ::testing::ValuesIn(HelpCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, F1OpensHowToPlay) {
    Main()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main()));
    QTest::keyClick(Main(), Qt::Key_F1);
    ASSERT_NE(app_.howToPlayWindow(), nullptr);
    EXPECT_TRUE(app_.howToPlayWindow()->isVisible());
    EXPECT_EQ(app_.scoringWindow(), nullptr);
    ExpectLoadState(Main());
}

// ---- About ----

// About is modal over the main window: a click on Roll does nothing until OK. The
// menu command returns before the window runs, so a screen reader pressing the
// item gets its answer at once.
TEST_F(LifecycleTest, AboutHoldsUpTheMainWindowUntilOk) {
    DiceWindow* main = Main();
    world_.Force(2, 6);
    QPushButton* roll = Control<QPushButton>(main, "cmdRoll");
    ASSERT_NE(roll, nullptr);
    const QPoint rollInWindow = roll->mapTo(main, roll->rect().center());

    bool checked = false;
    QPointer<AboutWindow> seen;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        if (!about || checked) return;
        checked = true;
        seen = about;
        EXPECT_EQ(about->parentWidget(), main);
        EXPECT_EQ(about->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(about->isVisible());

        // The player clicks Roll and presses Enter. Both come in through the window
        // system, as the player's input does, which holds them back from the main window.
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, rollInWindow);
        QTest::keyClick(main->windowHandle(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(main->game().state().lblDie, "0");
        EXPECT_EQ(main->game().state().dieFace, (std::array<int, 2>{5, 5}));
        EXPECT_EQ(world_.changes, 0) << "the dice rolled behind About";
        EXPECT_EQ(Control<QLabel>(main, "lblInstructions")->text().toStdString(), Game::kWelcome);

        QTest::mouseClick(Control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    });
    watch.start();
    Menu(main, "mnuHelpAbout")->trigger();
    EXPECT_FALSE(checked) << "the command waited for About to close";
    Menu(main, "mnuHelpAbout")->trigger();  // twice before it opens: still one About
    for (int i = 0; i < 300 && !(checked && !QApplication::activeModalWidget()); ++i) QTest::qWait(10);
    watch.stop();
    ASSERT_TRUE(checked) << "About did not come up modal";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a second About came up";
    FlushDeletes();
    EXPECT_TRUE(seen.isNull()) << "OK left the About window";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Nothing held back comes through afterwards; a new click does.
    QCoreApplication::processEvents();
    EXPECT_EQ(main->game().state().lblDie, "0");
    EXPECT_EQ(world_.changes, 0);
    EXPECT_EQ(Main(), main);

    // The same click and key, now that About is gone, are the player's again: the main
    // window has taken the keys back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, rollInWindow);
    EXPECT_EQ(main->game().state().lblDie, "2");
    EXPECT_EQ(main->game().state().lblDie2, "6");
    ClickSpotOnBoard(main, SpotAt(0, 1));
    ASSERT_EQ(main->game().state().strPosition, "Top2");
    world_.Force(1, 3);
    QTest::keyClick(main->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(main->game().state().lblDie, "1");
}

// The game goes on in the main window once OK closes About: the window has the keys
// back at once, and its menus open by their access keys (shortcuts of the active window
// only). Nothing but the program gives them back where no window manager runs, as here.
// The way there is the one a random player took: the coach on by its key, a close
// request, Play in the closing window, a roll, Alt+F4 that no window manager takes, and
// About by Alt+H, A; while About is open, Up and Alt+H are held back.
TEST_F(LifecycleTest, TheMainWindowHasItsKeysBackAfterAbout) {
    app_.SetCoachAnalyser([](const hint::CompactGame&, const std::atomic<bool>&) { return std::optional<hint::Hint>(); });
    const auto press = [](DiceWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window->windowHandle(), key, modifiers);  // through the window system
    };
    press(Main(), Qt::Key_C);
    ASSERT_TRUE(app_.coachOn());
    ASSERT_TRUE(Main()->close());
    ExitWindow* closing = app_.closingWindow();
    ASSERT_NE(closing, nullptr);
    Click(closing, "cmdPlay");
    FlushDeletes();
    DiceWindow* main = Main();
    ASSERT_NE(main, nullptr);
    // Offscreen every window that shows takes the keys, the Coach window too; on X it
    // shows without them, and the new main window has them.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    world_.Force(2, 6);
    Click(main, "cmdRoll");
    ASSERT_EQ(main->game().state().lblDie, "2");
    press(main, Qt::Key_F4, Qt::AltModifier);
    ASSERT_EQ(Main(), main);

    auto* help = main->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    ASSERT_NE(help, nullptr);
    bool checked = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        if (!about || checked) return;
        checked = true;
        const int beeps = world_.beeps;
        press(main, Qt::Key_Up);
        press(main, Qt::Key_H, Qt::AltModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt+H opened a menu behind About";
        // Before a start, Up would be refused with a beep: there is no ball to move.
        EXPECT_EQ(world_.beeps, beeps) << "Up reached the game behind About";
        QTest::mouseClick(Control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    });
    watch.start();
    press(main, Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), help) << "Alt+H did not open the Help menu";
    QTest::keyClick(help, Qt::Key_A);
    for (int i = 0; i < 300 && !(checked && !QApplication::activeModalWidget()); ++i) QTest::qWait(10);
    watch.stop();
    ASSERT_TRUE(checked) << "Alt+H, A did not bring up About";
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_EQ(QApplication::activeWindow(), main) << "the main window did not get the keys back after About";
    press(main, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), help) << "Alt+H after About opened no menu";
    help->close();
}

}  // namespace
}  // namespace marvolt
