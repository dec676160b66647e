// Game, Coach: the menu items, the Coach window following the current main window's
// game through Restart, what it shows as the game goes on, the reasons of refused
// clicks, the review at "Game over", and the coach going off.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>
#include <random>

#include "game/forced_seams.h"
#include "hint/coach.h"
#include "ui/app.h"
#include "ui/board/board_canvas.h"
#include "ui/coach/coach_session.h"
#include "ui/coach/coach_window.h"
#include "ui/coach/course_graph.h"
#include "ui/coach/review_panel.h"
#include "ui/coach/second_try.h"
#include "ui/dice_window.h"
#include "ui/board/fonts.h"
#include "ui/board/spot_marks.h"
#include "ui/access/spoken.h"
#include "ui/windows/help_window.h"
#include "common/state_diff.h"

namespace marvolt::test {
namespace {

using hint::CompactGame;

// A quick coach with values anyone can work out: a choice is worth 5000 and a hundred
// a spot number, so the highest spot is the best; before a roll each throw is worth
// its best answer, and the position their mean.
std::optional<hint::Hint> QuickCoach(const CompactGame& game, const std::atomic<bool>&) {
    hint::Hint hint;
    if (hint::IsChoice(game.phase)) {
        hint.atChoice = true;
        for (const SpotId spot : game.Choices()) hint.best = std::max(hint.best, spot);
        hint.expected = 5000.0 + hint.best * 100;
        for (const SpotId spot : game.Choices()) {
            const double expected = 5000.0 + spot * 100;
            hint.choices.push_back({spot, expected, hint.expected - expected, 0, spot == hint.best});
        }
        return hint;
    }
    if (game.phase == hint::Phase::Over) return std::nullopt;
    double sum = 0;
    int moves = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            CompactGame thrown = game;
            thrown.Roll(a, b);
            hint::ThrowValue& t = hint.throws[std::size_t((a - 1) * 6 + b - 1)];
            t.die1 = a, t.die2 = b;
            t.noMove = !hint::IsChoice(thrown.phase);
            if (!t.noMove) {
                for (const SpotId spot : thrown.Choices()) t.answer = std::max(t.answer, spot);
                t.expected = 5000.0 + t.answer * 100;
                sum += t.expected;
                ++moves;
            }
        }
    hint.expected = moves ? sum / moves : game.score;
    for (hint::ThrowValue& t : hint.throws)
        if (t.noMove) t.expected = hint.expected;  // the player rolls again from here
    hint.noMoveChance = (36 - moves) / 36.0;
    return hint;
}

QAction* Menu(DiceWindow* window, const char* name) { return window->findChild<QAction*>(name); }

int CoachWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<CoachWindow*>(w) && w->isVisible();
    return n;
}

class CoachSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallDesignFonts(); }
    void SetUp() override {
        app_ = std::make_unique<App>(&seams_);
        app_->SetCoachAnalyser(QuickCoach);
        app_->Start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main()));
    }
    void TearDown() override {
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DiceWindow* Main() const { return app_->mainWindow(); }
    CoachSession* Coach() const { return app_->coach(); }
    void TurnCoach() { Menu(Main(), "mnuGameCoach")->trigger(); }
    // Waits for the coach to show the latest position.
    void Settle(CoachView::Stage stage) {
        ASSERT_NE(Coach(), nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(Coach()->View().stage == stage && Coach()->Idle(), 5000);
    }
    void Roll(int d1, int d2) {
        seams_.Force(d1, d2);
        Main()->Roll();
    }

    ForcedSeams seams_;
    std::unique_ptr<App> app_;
};

TEST_F(CoachSessionTest, TheGameMenuHasCoachOnKeyCAndTheWarningBothOffAtTheStart) {
    QAction* coach = Menu(Main(), "mnuGameCoach");
    QAction* warn = Menu(Main(), "mnuGameWarn");
    ASSERT_NE(coach, nullptr);
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(coach->text(), "&Coach");
    EXPECT_EQ(coach->shortcut(), QKeySequence(Qt::Key_C));
    EXPECT_TRUE(coach->isCheckable());
    EXPECT_FALSE(coach->isChecked());
    EXPECT_EQ(warn->text(), "&Warn before costly moves");
    EXPECT_TRUE(warn->isCheckable());
    EXPECT_FALSE(warn->isChecked());
    EXPECT_EQ(Coach(), nullptr);
    EXPECT_EQ(CoachWindows(), 0);
    // The key turns it on and off.
    Main()->activateWindow();
    QApplication::setActiveWindow(Main());
    auto* board = Main()->findChild<BoardCanvas*>("board");
    EXPECT_FALSE(board->coachMarks());
    QTest::keyClick(Main(), Qt::Key_C);
    EXPECT_TRUE(coach->isChecked());
    EXPECT_TRUE(board->coachMarks());
    ASSERT_NE(Coach(), nullptr);
    EXPECT_EQ(CoachWindows(), 1);
    QTest::keyClick(Main(), Qt::Key_C);
    EXPECT_FALSE(coach->isChecked());
    EXPECT_FALSE(board->coachMarks());
    EXPECT_EQ(Coach(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CoachWindows(), 0);
}

TEST_F(CoachSessionTest, FollowsTheGameRollByRollAndThroughRestart) {
    TurnCoach();
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    CoachWindow* window = Coach()->window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->screen(), Main()->screen());
    EXPECT_TRUE(Main()->screen()->availableGeometry().contains(QRect(window->pos(), window->size())));
    EXPECT_EQ(Coach()->View().course.size(), 1u);

    Roll(3, 5);
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
    const CoachView atStart = Coach()->View();
    ASSERT_EQ(atStart.choices.size(), 2u);
    EXPECT_EQ(atStart.choices[0].spot, Board::Get().FindSpot("Top5"));  // the higher spot is the quick coach's best
    EXPECT_EQ(window->view().choices.size(), 2u);

    // A refused click: the beep as before, and its reason in the Coach window.
    const int beeps = seams_.beeps;
    const SpotId top1 = Board::Get().FindSpot("Top1");
    Main()->ClickSpot(top1);
    EXPECT_EQ(seams_.beeps, beeps + 1);
    auto* note = window->findChild<QLabel*>("lblCoachNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->accessibleName(), RefusalSaid(Main()->record().events.back().outcome, nullptr));
    EXPECT_FALSE(note->text().isEmpty());

    Main()->ClickSpot(Board::Get().FindSpot("Top3"));
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    EXPECT_EQ(Coach()->View().course.size(), 2u);
    EXPECT_FALSE(note->isVisible()) << "the reason outlived the next action";

    // Restart: a new main window, the coach still on, the same Coach window on the new game.
    DiceWindow* old = Main();
    Menu(Main(), "mnuGameRestart")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Main(), old);
    EXPECT_TRUE(Menu(Main(), "mnuGameCoach")->isChecked());
    EXPECT_TRUE(Main()->findChild<BoardCanvas*>("board")->coachMarks());
    ASSERT_NE(Coach(), nullptr);
    EXPECT_EQ(Coach()->following(), &Main()->followed());
    EXPECT_EQ(Coach()->window(), window);
    EXPECT_EQ(CoachWindows(), 1);
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    EXPECT_EQ(Coach()->View().course.size(), 1u) << "the old game's course stayed";
}

TEST_F(CoachSessionTest, ClosingTheCoachWindowTurnsTheCoachOff) {
    TurnCoach();
    ASSERT_NE(Coach(), nullptr);
    Coach()->window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_COMPARE(Coach(), nullptr);
    EXPECT_FALSE(Menu(Main(), "mnuGameCoach")->isChecked());
    EXPECT_EQ(CoachWindows(), 0);
}

// Escape in the Coach window, from whichever of its controls has the keys, goes back to
// the game with its focus where it was; the window stays open and the coach on. Other
// keys with Escape leave the window where it is.
TEST_F(CoachSessionTest, EscapeInTheCoachWindowGivesTheKeysBackToTheGame) {
    TurnCoach();
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    Roll(3, 5);
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
    CoachWindow* window = Coach()->window();
    QWidget* gameFocus = Main()->focusWidget();
    ASSERT_NE(gameFocus, nullptr);
    for (const char* control : {"lstChoices", "lblCoachHeadline", "graCourse"}) {
        QApplication::setActiveWindow(window);
        ASSERT_EQ(QApplication::activeWindow(), window);
        auto* target = window->findChild<QWidget*>(control);
        ASSERT_NE(target, nullptr) << control;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::activeWindow(), window) << control << ": Shift+Escape left the window";
        QTest::keyClick(target, Qt::Key_Escape);
        // The window system activates the main window in its own time.
        for (int waited = 0; QApplication::activeWindow() != Main() && waited < 2000; waited += 10) QTest::qWait(10);
        EXPECT_EQ(QApplication::activeWindow(), Main()) << control;
        EXPECT_EQ(QApplication::focusWidget(), gameFocus) << control;
        EXPECT_TRUE(window->isVisible()) << control;
        EXPECT_TRUE(Menu(Main(), "mnuGameCoach")->isChecked()) << control;
    }
}

// Where the window system places windows itself, the Coach window docks on the main
// window's right while the coach is on: the board stays where it was, uncovered, the
// main window grows by the panel and gets its own size back when the coach goes off.
// Docked, the window keeps its keys as it does on its own: the game's keys act from
// it, it says how to give them back, and Escape gives them to the game's control that
// had them. Restart docks it in the new main window.
TEST_F(CoachSessionTest, DockedOnTheMainWindowsSideTheCoachLeavesTheBoardUncoveredAndKeepsItsKeys) {
    app_->SetCoachDocked(true);
    const QSize own = Main()->size();
    const QRect boardAt = Main()->findChild<QWidget*>("board")->geometry();
    TurnCoach();
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    const auto expectDocked = [&] {
        CoachWindow* coach = Coach()->window();
        ASSERT_NE(coach, nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(coach->isVisible());
        EXPECT_EQ(coach->window(), Main());
        EXPECT_EQ(CoachWindows(), 0) << "a Coach window of its own";
        // Where it was, as wide; taller if the coach needs it, the board's grey below.
        const QRect board = Main()->findChild<QWidget*>("board")->geometry();
        EXPECT_EQ(board.topLeft(), boardAt.topLeft());
        EXPECT_EQ(board.width(), boardAt.width());
        EXPECT_GE(board.height(), boardAt.height());
        const QRect coachAt(coach->mapTo(Main(), QPoint(0, 0)), coach->size());
        EXPECT_GT(coachAt.left(), boardAt.right());
        EXPECT_GE(coach->width(), coach->NarrowSize().width());
        EXPECT_GE(Main()->width(), own.width() + coach->width());
    };
    ASSERT_NO_FATAL_FAILURE(expectDocked());

    CoachWindow* coach = Coach()->window();
    auto* keys = coach->findChild<QLabel*>("lblCoachKeys");
    QApplication::setActiveWindow(Main());
    QWidget* gameFocus = Main()->focusWidget();
    ASSERT_NE(gameFocus, nullptr);
    ASSERT_FALSE(coach->isAncestorOf(gameFocus));
    EXPECT_FALSE(keys->isVisible());
    QWidget* map = coach->findChild<QWidget*>("tblThrows");
    map->setFocus();
    EXPECT_TRUE(keys->isVisible());
    seams_.Force(3, 5);
    QTest::keyClick(map, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
    QWidget* list = coach->findChild<QWidget*>("lstChoices");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Main()->game().state().positionSpot, Board::Get().FindSpot("Top3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), gameFocus);
    EXPECT_FALSE(keys->isVisible());

    Menu(Main(), "mnuGameRestart")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main()));
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    EXPECT_EQ(Coach()->window(), coach) << "the same window, docked anew";
    ASSERT_NO_FATAL_FAILURE(expectDocked());

    TurnCoach();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(Coach(), nullptr);
    EXPECT_EQ(Main()->size(), own);
    EXPECT_EQ(Main()->findChild<QWidget*>("board")->geometry(), boardAt);
    EXPECT_EQ(Main()->findChild<QDockWidget*>(), nullptr);
}

// What a key did to the program: the game, the beeps, the hint said, the windows open.
struct KeyEffect {
    GameState state;
    int beeps = 0;
    QString hint;
    bool howToPlay = false, coach = false;
};

// The game's keys pressed in the Coach window, whichever of its lists or labels has the
// focus, do what they do pressed in the main window on the same game.
TEST_F(CoachSessionTest, TheGamesKeysActFromTheCoachWindowAsFromTheMainWindow) {
    struct Case {
        const char* name;
        bool atChoice;  // after the roll 3 and 5, else before the first roll
        QKeySequence key;
        const char* control;  // the Coach window's control with the focus
        std::function<bool(const KeyEffect& before, const KeyEffect& after)> acted;
    };
    const auto moved = [](const KeyEffect& b, const KeyEffect& a) { return !(a.state == b.state); };
    const auto beeped = [](const KeyEffect& b, const KeyEffect& a) { return a.beeps == b.beeps + 1 && a.state == b.state; };
    const Case cases[] = {
        {"EnterRolls", false, QKeySequence(Qt::Key_Return), "lblCoachHeadline", moved},
        {"KeypadEnterRolls", false, QKeySequence(Qt::Key_Enter | Qt::KeypadModifier), "tblThrows", moved},
        {"SpaceRolls", false, QKeySequence(Qt::Key_Space), "tblThrows", moved},
        {"ThreeStartsOnCircleThree", true, QKeySequence(Qt::Key_3), "lstChoices", moved},
        {"FiveStartsOnCircleFive", true, QKeySequence(Qt::Key_5), "graCourse", moved},
        {"FourIsRefused", true, QKeySequence(Qt::Key_4), "lstChoices", beeped},
        {"KeypadThreeHasNoBallToMove", true, QKeySequence(Qt::KeypadModifier | Qt::Key_3), "lstChoices", beeped},
        {"EnterOnTheBoardsFocusChoosesIt", true, QKeySequence(Qt::Key_Return), "lstChoices", moved},
        {"HAsksForTheHint", true, QKeySequence(Qt::Key_H), "lstChoices",
         [](const KeyEffect& b, const KeyEffect& a) { return b.hint.isEmpty() && !a.hint.isEmpty(); }},
        {"F1ShowsHowToPlay", false, QKeySequence(Qt::Key_F1), "tblThrows",
         [](const KeyEffect& b, const KeyEffect& a) { return !b.howToPlay && a.howToPlay; }},
        {"CTurnsTheCoachOff", true, QKeySequence(Qt::Key_C), "lstChoices",
         [](const KeyEffect& b, const KeyEffect& a) { return b.coach && !a.coach; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyEffect effects[2][2];  // [from the Coach window, from the main window][before, after]
        for (const bool fromCoach : {true, false}) {
            if (!app_->coachOn()) TurnCoach();
            Menu(Main(), "mnuGameRestart")->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (QWidget* help = app_->howToPlayWindow()) help->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Main()->SetHintBudget({std::chrono::nanoseconds(0), 400, 1});
            ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
            if (c.atChoice) {
                Roll(3, 5);
                ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
            }
            if (!c.atChoice) seams_.Force(2, 6);  // for the roll the key may make
            const auto effect = [&] {
                return KeyEffect{Main()->game().state(), seams_.beeps, Main()->hintSpeech(),
                                 app_->howToPlayWindow() != nullptr, app_->coachOn()};
            };
            KeyEffect* e = effects[fromCoach ? 0 : 1];
            e[0] = effect();
            QWidget* window = fromCoach ? static_cast<QWidget*>(Coach()->window()) : Main();
            window->activateWindow();
            QApplication::setActiveWindow(window);
            QWidget* target = fromCoach ? window->findChild<QWidget*>(c.control) : Main()->focusWidget();
            ASSERT_NE(target, nullptr) << c.control;
            target->setFocus();
            QTest::keyClick(target, c.key[0].key(), c.key[0].keyboardModifiers());
            QCoreApplication::processEvents();  // the Coach window hands a key on in turn
            if (c.key == QKeySequence(Qt::Key_H)) QTRY_VERIFY_WITH_TIMEOUT(!Main()->hintSpeech().isEmpty(), 10000);
            e[1] = effect();
            EXPECT_TRUE(c.acted(e[0], e[1])) << (fromCoach ? "from the Coach window" : "from the main window");
        }
        EXPECT_TRUE(effects[0][1].state == effects[1][1].state) << DescribeChanges(effects[1][1].state, effects[0][1].state);
        EXPECT_EQ(effects[0][1].beeps - effects[0][0].beeps, effects[1][1].beeps - effects[1][0].beeps);
        EXPECT_EQ(effects[0][1].hint, effects[1][1].hint);
    }
}

// On a button of the Coach window Space and Enter are the button's; while the window
// has the keys it says how to give them back, and a screen reader hears it.
TEST_F(CoachSessionTest, TheCoachWindowKeepsItsButtonsKeysAndSaysHowToGiveTheKeysBack) {
    TurnCoach();
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    CoachWindow* window = Coach()->window();
    auto* keys = window->findChild<QLabel*>("lblCoachKeys");
    ASSERT_NE(keys, nullptr);
    Main()->activateWindow();
    QApplication::setActiveWindow(Main());
    QTRY_VERIFY(!keys->isVisible());
    const QSize size = window->size();
    auto* button = new QPushButton(QStringLiteral("Try"), window);
    button->show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QTRY_VERIFY(keys->isVisible());
    EXPECT_TRUE(keys->text().contains("Esc")) << keys->text().toStdString();
    EXPECT_EQ(window->size(), size);
    const GameState before = Main()->game().state();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        button->setFocus();
        QTest::keyClick(button, key);
        QCoreApplication::processEvents();
        QTRY_COMPARE(clicked.size(), key == Qt::Key_Space ? 1 : 2);
    }
    EXPECT_TRUE(Main()->game().state() == before) << "a key on the Coach window's button rolled";
    QTest::keyClick(button, Qt::Key_Escape);
    for (int waited = 0; QApplication::activeWindow() != Main() && waited < 2000; waited += 10) QTest::qWait(10);
    EXPECT_FALSE(keys->isVisible());
}

// A whole game by the quick coach's worst choices: at "Game over" the review lists
// every decision with more than one choice, largest cost first, and adds them up.
TEST_F(CoachSessionTest, AtGameOverTheReviewAddsUpTheGame) {
    TurnCoach();
    std::mt19937 random(5);
    double cost = 0;
    int decisions = 0;
    while (!Main()->game().IsOver()) {
        ASSERT_NO_FATAL_FAILURE(Settle(Main()->game().state().cmdRollEnabled ? CoachView::Stage::BeforeRoll
                                                                              : CoachView::Stage::Choice));
        if (Main()->game().state().cmdRollEnabled) {
            Roll(int(random() % 6) + 1, int(random() % 6) + 1);
            continue;
        }
        const CoachView view = Coach()->View();
        const CoachChoice& worst = view.choices.back();
        if (view.choices.size() > 1) cost += worst.cost, ++decisions;
        Main()->ClickSpot(worst.spot);
    }
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Review));
    const CoachReview review = Coach()->View().review;
    EXPECT_EQ(int(review.decisions.size()), decisions);
    EXPECT_DOUBLE_EQ(review.cost, cost);
    EXPECT_EQ(review.final, Main()->game().state().intScore);
    EXPECT_GT(review.start, 5000);
    auto* list = Coach()->window()->findChild<QListWidget*>("lstReview");
    ASSERT_EQ(list->count(), decisions);
    EXPECT_TRUE(list->isVisible());
    // Nothing runs once the game is reviewed.
    EXPECT_TRUE(Coach()->Idle());
    QTRY_VERIFY(!Coach()->Busy());
}

// The window's review is the coach engine's review of the main window's record, made
// from the searches the window already ran: with a search that no deadline cuts
// short, the same numbers as the engine's own review of that record, decision by
// decision, clicks the rules refused or ignored passed over.
TEST_F(CoachSessionTest, TheReviewIsTheEnginesReviewOfTheGamesRecord) {
    const hint::Budget counted{std::chrono::nanoseconds(0), 400, 1};
    app_->SetCoachAnalyser([counted](const CompactGame& game, const std::atomic<bool>& cancel) {
        std::optional<hint::Hint> hint = hint::Search(game, counted, &cancel);
        if (hint && hint->cancelled) hint.reset();
        return hint;
    });
    TurnCoach();
    std::mt19937 random(8);
    while (!Main()->game().IsOver()) {
        const bool roll = Main()->game().state().cmdRollEnabled;
        ASSERT_NO_FATAL_FAILURE(Settle(roll ? CoachView::Stage::BeforeRoll : CoachView::Stage::Choice));
        if (random() % 5 == 0) {
            Main()->ClickSpot(SpotId(random() % kSpots));  // mostly refused or ignored
            continue;
        }
        if (roll) {
            Roll(int(random() % 6) + 1, int(random() % 6) + 1);
        } else {
            const SpotList choices = Main()->game().Choices();
            Main()->ClickSpot(choices[int(random() % unsigned(choices.size()))]);
        }
    }
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Review));
    const GameRecord& record = Main()->record();
    int passedOver = 0;
    for (const GameRecord::Event& e : record.events) passedOver += !e.outcome.Acted();
    ASSERT_GT(passedOver, 3);

    const hint::GameReview engine = hint::ReviewGame(record, counted);
    const CoachReview shown = Coach()->View().review;
    ASSERT_TRUE(engine.over);
    EXPECT_EQ(shown.start, engine.start);
    EXPECT_EQ(shown.luck, engine.luck);
    EXPECT_EQ(shown.cost, engine.cost);
    EXPECT_EQ(shown.final, engine.final);
    EXPECT_EQ(shown.final, Main()->game().state().intScore);
    ASSERT_EQ(shown.decisions.size(), engine.decisions.size());
    ASSERT_GT(shown.decisions.size(), 5u);
    // Each decision in the position it was made in, after the rolls the game took.
    CompactGame position;
    int rolls = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < record.events.size() && next < engine.decisions.size(); ++i) {
        const GameRecord::Event& e = record.events[i];
        if (std::size_t(engine.decisions[next].event) == i) {
            const hint::ReviewedDecision& d = engine.decisions[next];
            const ReviewedChoice& c = shown.decisions[next++];
            EXPECT_EQ(c.made, d.made);
            EXPECT_EQ(c.best, d.best);
            EXPECT_EQ(c.cost, d.cost);
            EXPECT_EQ(c.asGood, d.withinNoise);
            EXPECT_EQ(c.roll, rolls);
            EXPECT_TRUE(CompactGame::From(c.before) == position) << "decision " << next;
        }
        if (!e.outcome.Acted()) continue;
        if (e.input.kind == Input::Kind::Roll) ++rolls, position.Roll(e.input.die1, e.input.die2);
        else position.Choose(e.input.spot);
    }
    EXPECT_EQ(next, engine.decisions.size());
}

// The coach turned on halfway through a game reviews what it saw: the decisions from
// then on, the expected score at the first roll it analysed.
TEST_F(CoachSessionTest, TurnedOnDuringAGameTheReviewStartsWhereTheCoachCameIn) {
    std::mt19937 random(3);
    const auto play = [&] {
        if (Main()->game().state().cmdRollEnabled) {
            Roll(int(random() % 6) + 1, int(random() % 6) + 1);
        } else {
            const SpotList choices = Main()->game().Choices();
            Main()->ClickSpot(choices[int(random() % unsigned(choices.size()))]);
        }
    };
    for (int i = 0; i < 20 && !Main()->game().IsOver(); ++i) play();
    ASSERT_FALSE(Main()->game().IsOver());
    const std::size_t cameIn = Main()->record().events.size();
    const int scoreThen = Main()->game().state().intScore;
    TurnCoach();
    while (!Main()->game().IsOver()) {
        ASSERT_NO_FATAL_FAILURE(Settle(Main()->game().state().cmdRollEnabled ? CoachView::Stage::BeforeRoll
                                                                              : CoachView::Stage::Choice));
        play();
    }
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Review));
    const CoachReview review = Coach()->View().review;
    EXPECT_EQ(review.final, Main()->game().state().intScore);
    EXPECT_GT(review.start, 5000);
    EXPECT_EQ(review.startScore, scoreThen);
    const std::vector<CoursePoint> course = Coach()->View().course;
    ASSERT_FALSE(course.empty());
    EXPECT_GE(course.front().score, scoreThen);
    // Every decision among two choices or more since the coach came in, and none before.
    CompactGame position;
    int rollsBefore = 0;
    std::size_t decisions = 0;
    const GameRecord& record = Main()->record();
    for (std::size_t i = 0; i < record.events.size(); ++i) {
        const GameRecord::Event& e = record.events[i];
        if (!e.outcome.Acted()) continue;
        if (e.input.kind == Input::Kind::Roll) {
            rollsBefore += i < cameIn;
            position.Roll(e.input.die1, e.input.die2);
        } else {
            decisions += i >= cameIn && position.Choices().count > 1;
            position.Choose(e.input.spot);
        }
    }
    ASSERT_GT(decisions, 0u);
    EXPECT_EQ(review.decisions.size(), decisions);
    for (const ReviewedChoice& d : review.decisions) EXPECT_GE(d.roll, rollsBefore);
    // The course counts its rolls from the game's first, not from the coach's.
    EXPECT_EQ(course.front().roll, rollsBefore + 1);
    for (std::size_t i = 1; i < course.size(); ++i) EXPECT_GT(course[i].roll, course[i - 1].roll);
    // It came on before a roll (the next one's) or at a choice (the last roll's).
    EXPECT_EQ(review.fromRoll, record.events[cameIn - 1].input.kind == Input::Kind::Roll ? rollsBefore : rollsBefore + 1);
    // The graph's axis starts where the review does.
    auto* graph = Coach()->window()->findChild<CourseGraph*>("graCourse");
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(graph->Rolls());
    EXPECT_EQ(graph->Rolls()->first, review.fromRoll);
    EXPECT_EQ(graph->Rolls()->second, course.back().roll);
}

// The run's games keep their reviews: a game played to the end, one left by Restart
// part way (its review as far as it went), through the coach going off and on; each
// opens again from the Coach window. A second try there leaves the game in play as it is.
TEST_F(CoachSessionTest, TheRunsGamesKeepTheirReviewsThroughRestartAndTheCoachGoingOff) {
    TurnCoach();
    std::mt19937 random(11);
    const auto play = [&](int actions) {
        for (int i = 0; i < actions && !Main()->game().IsOver(); ++i) {
            ASSERT_NO_FATAL_FAILURE(Settle(Main()->game().state().cmdRollEnabled ? CoachView::Stage::BeforeRoll
                                                                                  : CoachView::Stage::Choice));
            if (Main()->game().state().cmdRollEnabled) Roll(int(random() % 6) + 1, int(random() % 6) + 1);
            else Main()->ClickSpot(Coach()->View().choices.back().spot);  // the worst
        }
    };
    ASSERT_NO_FATAL_FAILURE(play(1000));
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Review));
    const CoachReview first = Coach()->View().review;
    ASSERT_TRUE(first.over);
    ASSERT_EQ(Coach()->View().games, std::vector<CoachReview>{first});

    Menu(Main(), "mnuGameRestart")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NO_FATAL_FAILURE(play(9));
    ASSERT_NO_FATAL_FAILURE(Settle(Main()->game().state().cmdRollEnabled ? CoachView::Stage::BeforeRoll
                                                                          : CoachView::Stage::Choice));
    const CoachReview partial = Coach()->View().games.back();
    EXPECT_FALSE(partial.over);
    EXPECT_EQ(partial.final, Main()->game().state().intScore);
    ASSERT_FALSE(partial.decisions.empty());

    // A second try at the first game's costliest decision: the game in play is untouched.
    CoachWindow* window = Coach()->window();
    window->findChild<QPushButton*>("cmdGameReviews")->click();
    auto* panel = window->findChild<ReviewPanel*>();
    panel->ShowGame(0);
    const GameState before = Main()->game().state();
    const std::size_t events = Main()->record().events.size();
    const int beeps = seams_.beeps;
    ASSERT_TRUE(panel->NextMistake());
    SecondTry* second = panel->secondTry();
    const SpotList offered = Game(seams_, second->decision().before).Choices();
    ASSERT_GT(offered.size(), 1);
    for (const SpotId spot : offered) EXPECT_TRUE(second->Choose(spot));
    EXPECT_TRUE(Main()->game().state() == before);
    EXPECT_EQ(Main()->record().events.size(), events);
    EXPECT_EQ(seams_.beeps, beeps);

    // Restart, and the coach off and on: the games stay, the one left with its review so far.
    Menu(Main(), "mnuGameRestart")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TurnCoach();
    QTRY_COMPARE(Coach(), nullptr);
    TurnCoach();
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    const std::vector<CoachReview> games = Coach()->View().games;
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0], first);
    EXPECT_EQ(games[1], partial);
    EXPECT_TRUE(games[2].decisions.empty());
    window = Coach()->window();
    auto* button = window->findChild<QPushButton*>("cmdGameReviews");
    ASSERT_TRUE(button->isVisible());
    button->click();
    auto* list = window->findChild<QTreeWidget*>("lstGames");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(1)->text(0), "2, left");
    list->setCurrentItem(list->topLevelItem(1));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(window->findChild<QListWidget*>("lstReview")->count(), int(partial.decisions.size()));
}

// The coach's numbers are one value a position as the game goes: the list after a
// roll shows what the map before it showed for that throw, and after a costly choice
// the expected final score from here is the best choice's less the cost, which is
// where the graph goes on from; at "Game over" the review adds up to the final score.
TEST_F(CoachSessionTest, TheMapTheListAndTheNextPositionShowOneValue) {
    const hint::Budget counted{std::chrono::nanoseconds(0), 300, 1};
    std::atomic<int> searches{0};  // counted on the coach's worker thread
    app_->SetCoachAnalyser([&searches, counted](const CompactGame& game, const std::atomic<bool>& cancel) {
        ++searches;
        std::optional<hint::Hint> hint = hint::Search(game, counted, &cancel);
        if (hint && hint->cancelled) hint.reset();
        return hint;
    });
    TurnCoach();
    std::mt19937 random(12);
    int costly = 0, handed = 0;
    while (!Main()->game().IsOver()) {
        ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
        const CoachView map = Coach()->View();
        EXPECT_EQ(map.course.back().expected, map.expected);
        const int d1 = int(random() % 6) + 1, d2 = int(random() % 6) + 1;
        const int before = searches.load();
        Roll(d1, d2);
        if (!Main()->game().state().cmdRollEnabled) {
            ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
            const CoachView list = Coach()->View();
            EXPECT_EQ(list.choices.front().expected, map.throws[std::size_t((d1 - 1) * 6 + d2 - 1)].expected);
            handed += searches == before;
            // The costliest choice, to see the value fall by its cost.
            const CoachChoice worst = list.choices.back();
            costly += worst.cost > 0;
            Main()->ClickSpot(worst.spot);
            if (Main()->game().IsOver()) break;
            ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
            const CoachView next = Coach()->View();
            EXPECT_NEAR(next.expected, list.choices.front().expected - worst.cost, 1e-9);
            EXPECT_EQ(next.expected, worst.expected);
            EXPECT_EQ(next.course.back().expected, worst.expected);
        } else {
            // A throw with no move leaves the position, and its value, as they were.
            ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
            EXPECT_EQ(Coach()->View().expected, map.expected);
        }
    }
    EXPECT_GT(costly, 3);
    EXPECT_GT(handed, 3) << "the list after a roll is the map's answer, not a search of its own";
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Review));
    const CoachReview review = Coach()->View().review;
    EXPECT_EQ(review.fromRoll, 1);
    EXPECT_NEAR(review.start + review.luck - review.cost, review.final, 1e-6);
    EXPECT_GT(review.cost, 0);
}

// Game, Warn before costly moves: a choice that costs 300 or more is held and said,
// the same click again makes it, anything else lets it go.
// Game, Warn before costly moves turns the coach on, so a held move is never unseen:
// the board rings it in the held colour, the Coach window's list marks its row and
// the note says what it costs; the warning's limit is written in the window.
TEST_F(CoachSessionTest, ACostlyMoveIsHeldWhereThePlayerLooksUntilChosenAgain) {
    Menu(Main(), "mnuGameWarn")->trigger();
    EXPECT_TRUE(Menu(Main(), "mnuGameWarn")->isChecked());
    EXPECT_TRUE(Menu(Main(), "mnuGameCoach")->isChecked()) << "the warning is on with the coach off";
    ASSERT_NE(Coach(), nullptr);
    EXPECT_EQ(CoachWindows(), 1);
    CoachWindow* window = Coach()->window();
    auto* limit = window->findChild<QLabel*>("lblCoachWarning");
    ASSERT_NE(limit, nullptr);
    EXPECT_TRUE(limit->isVisible());
    EXPECT_TRUE(limit->accessibleName().contains(QString::number(CoachSession::kCostlyMove)))
        << limit->accessibleName().toStdString();
    const SpotId top1 = Board::Get().FindSpot("Top1"), top6 = Board::Get().FindSpot("Top6");
    Roll(1, 6);  // Top1 costs 500 against Top6
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
    QSignalSpy warned(Main(), &DiceWindow::warned);
    const GameState before = Main()->game().state();
    Main()->ClickSpot(top1);
    EXPECT_TRUE(Main()->game().state() == before) << "the costly move was made";
    EXPECT_EQ(Main()->heldMove(), top1);
    ASSERT_EQ(warned.size(), 1);
    EXPECT_EQ(warned[0][0].toString(),
              "Start circle 1 is expected to cost 500 against the best, Start circle 6. Choose it again to make the move.");
    // Seen: the note, the row in the held colour with no other chosen, the ring on the board.
    auto* note = window->findChild<QLabel*>("lblCoachNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->accessibleName(), warned[0][0].toString());
    auto* list = window->findChild<QTreeWidget*>("lstChoices");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        const bool held = row->text(0) == "Start circle 1";
        EXPECT_EQ(row->background(0).color() == CoachWindow::HeldRowColour(), held) << i;
        EXPECT_FALSE(row->isSelected()) << i;
    }
    auto* board = Main()->findChild<BoardCanvas*>("board");
    const auto heldPixels = [&] {
        const QImage shot = board->grab().toImage();
        const QRect ring = MarkRing(top1).adjusted(-1, -1, 1, 1).toAlignedRect();
        int n = 0;
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x = ring.left(); x <= ring.right(); ++x) n += shot.pixelColor(x, y) == HeldMarkColour();
        return n;
    };
    EXPECT_GT(heldPixels(), 6);
    // Anything else lets it go, and every sign of it: here an arrow key, refused while
    // no ball is on the board.
    QTest::keyClick(Main(), Qt::Key_Down);
    EXPECT_EQ(Main()->heldMove(), kNoSpot);
    ASSERT_EQ(warned.size(), 2);
    EXPECT_EQ(warned[1][0].toString(), "");
    EXPECT_EQ(heldPixels(), 0);
    EXPECT_EQ(list->topLevelItem(1)->background(0).color() == CoachWindow::HeldRowColour(), false);
    EXPECT_TRUE(list->topLevelItem(0)->isSelected()) << "the best is not shown chosen again";
    // Held again, and chosen again: the move is made.
    Main()->ClickSpot(top1);
    EXPECT_EQ(Main()->heldMove(), top1);
    Main()->ClickSpot(top1);
    EXPECT_EQ(Main()->game().state().strPosition, "Top1");
    EXPECT_EQ(Main()->heldMove(), kNoSpot);

    // The warning stays on across games; a cheap choice goes at once and lets a held one go.
    Menu(Main(), "mnuGameRestart")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Menu(Main(), "mnuGameWarn")->isChecked()) << "the warning did not stay on";
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    Roll(1, 6);
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
    Main()->ClickSpot(top1);
    EXPECT_TRUE(note->isVisible());
    Main()->ClickSpot(top6);  // the best: no warning, and the held one let go
    EXPECT_EQ(Main()->game().state().strPosition, "Top6");
    EXPECT_FALSE(note->isVisible());

    // The coach going off, by its key or its window's close box, takes the warning along
    // and lets a held move go: no move stays held with nothing to show it.
    for (const bool byKey : {true, false}) {
        if (!app_->warningOn()) Menu(Main(), "mnuGameWarn")->trigger();
        ASSERT_TRUE(app_->coachOn());
        Menu(Main(), "mnuGameRestart")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
        Roll(1, 6);
        ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
        Main()->ClickSpot(top1);
        ASSERT_EQ(Main()->heldMove(), top1);
        if (byKey) {
            Main()->activateWindow();
            QApplication::setActiveWindow(Main());
            QTest::keyClick(Main(), Qt::Key_C);
        } else {
            Coach()->window()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_COMPARE(Coach(), nullptr);
        }
        EXPECT_FALSE(app_->warningOn()) << byKey;
        EXPECT_FALSE(Menu(Main(), "mnuGameWarn")->isChecked()) << byKey;
        EXPECT_EQ(Coach(), nullptr) << byKey;
        EXPECT_EQ(Main()->heldMove(), kNoSpot) << byKey;
    }
}

TEST_F(CoachSessionTest, TheRankingIsSaidWhenARollsChoicesAreKnown) {
    TurnCoach();
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    EXPECT_EQ(Coach()->lastSaid(), "");
    Roll(3, 5);
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
    QTRY_COMPARE(Coach()->lastSaid(), "Best: Start circle 5, expected 5400; Start circle 3 costs 200");
}


// Game, Hint with the coach on shows the coach's own analysis of the position and
// searches nothing: asked once the coach has it, at once; asked before, as soon as it
// comes; and an action in between drops it, as it drops any hint.
TEST_F(CoachSessionTest, WithTheCoachOnTheHintIsTheCoachsAnalysis) {
    const auto calls = std::make_shared<std::atomic<int>>(0);
    app_->SetCoachAnalyser([calls](const CompactGame& game, const std::atomic<bool>& cancel) {
        ++*calls;
        return QuickCoach(game, cancel);
    });
    TurnCoach();
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    Roll(3, 5);
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
    const int analysed = *calls;
    QAction* hint = Menu(Main(), "mnuGameHint");
    hint->trigger();
    ASSERT_TRUE(Main()->hint().has_value()) << "the coach had the analysis, yet the hint waited";
    const SpotId top5 = Board::Get().FindSpot("Top5");
    EXPECT_TRUE(Main()->hint()->atChoice);
    EXPECT_EQ(Main()->hint()->best, top5);
    EXPECT_EQ(Main()->hint()->expected, QuickCoach(CompactGame::From(Main()->game().state()), {})->expected);
    EXPECT_EQ(Main()->findChild<BoardCanvas*>("board")->hintMarks()->best, top5);
    EXPECT_FALSE(Main()->hintSearch().Busy());
    EXPECT_EQ(*calls, analysed);

    // The move drops the hint; asked before the next position is analysed, it comes
    // with the coach's analysis.
    Main()->ClickSpot(top5);
    EXPECT_FALSE(Main()->hint().has_value());
    hint->trigger();
    EXPECT_FALSE(Main()->hint().has_value());
    QTRY_VERIFY(Main()->hint().has_value());
    EXPECT_FALSE(Main()->hint()->atChoice);
    EXPECT_EQ(Main()->hint()->expected, Coach()->View().expected);
    EXPECT_FALSE(Main()->hintSearch().Busy());
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::BeforeRoll));
    EXPECT_EQ(*calls, analysed + 1) << "the hint searched the position a second time";

    // Asked, then a refused click before the analysis comes: nothing is shown.
    Roll(3, 5);
    hint->trigger();
    Main()->ClickSpot(Board::Get().FindSpot("Top1"));
    ASSERT_NO_FATAL_FAILURE(Settle(CoachView::Stage::Choice));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Main()->hint().has_value());
}


// The coach's values as the window shows them: its pick first, the rest by cost, the
// noise's verdict kept; before a roll the 36 throws and the chance of no move.
TEST(CoachViewOf, RanksTheCoachsPickFirstAndKeepsTheThrows) {
    hint::Hint atChoice;
    atChoice.atChoice = true;
    const SpotId a = Board::Get().FindSpot("Dot27"), b = Board::Get().FindSpot("Dot28"), c = Board::Get().FindSpot("Dot19");
    atChoice.choices = {{a, 7000, 40, 30, true}, {b, 7040, 0, 0, true}, {c, 6500, 540, 60, false}};
    atChoice.best = b;
    const CoachView view = CoachSession::ViewOf(atChoice, Board::Get().FindSpot("Dot23"));
    ASSERT_EQ(view.stage, CoachView::Stage::Choice);
    ASSERT_EQ(view.choices.size(), 3u);
    EXPECT_EQ(view.choices[0].spot, b);
    EXPECT_EQ(view.choices[1].spot, a);
    EXPECT_TRUE(view.choices[1].asGood);
    EXPECT_EQ(view.choices[2].spot, c);
    EXPECT_EQ(view.choices[2].cost, 540);
    EXPECT_FALSE(view.choices[2].asGood);
    EXPECT_EQ(view.position, Board::Get().FindSpot("Dot23"));

    hint::Hint beforeRoll;
    beforeRoll.expected = 6100;
    for (int i = 0; i < 36; ++i) beforeRoll.throws[std::size_t(i)] = {i / 6 + 1, i % 6 + 1, i == 7, kNoSpot, 6000.0 + i, {}};
    beforeRoll.noMoveChance = 1.0 / 36;
    const CoachView roll = CoachSession::ViewOf(beforeRoll, kNoSpot);
    ASSERT_EQ(roll.stage, CoachView::Stage::BeforeRoll);
    EXPECT_EQ(roll.expected, 6100);
    EXPECT_TRUE(roll.throws[7].noMove);
    EXPECT_FALSE(roll.throws[8].noMove);
    EXPECT_EQ(roll.throws[35].expected, 6035);
    EXPECT_DOUBLE_EQ(roll.noMoveChance, 1.0 / 36);
}

} // namespace
} // namespace marvolt::test
