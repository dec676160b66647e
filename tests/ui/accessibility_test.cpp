// What a screen reader hears of the main window: a name for every widget, the
// painted spots as buttons that say where they are, whether they are free and
// offered, and that can be pressed; the dice and the compass; and the events that
// tell a listener what changed after a click.
//
// Events are heard through an accessibility bridge, the way a platform's screen
// reader bridge hears them: Qt hands every event to its bridges whether or not a
// client is active, while QAccessible's update handler only sees them once the
// platform says a client is active, which the offscreen platform never does.
#define QT_STATICPLUGIN  // the recorder below is built into the test binary
#include <QAccessible>
#include <QAccessibleBridgePlugin>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QtPlugin>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/forced_seams.h"
#include "ui/windows/about_window.h"
#include "ui/access/board_accessible.h"
#include "ui/board/board_canvas.h"
#include "ui/coach/coach_window.h"
#include "ui/dice_window.h"
#include "ui/windows/exit_window.h"
#include "ui/windows/help_window.h"
#include "ui/board/layout.h"

namespace marvolt::test {

struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* iface;
    QAccessible::State changed;  // for StateChanged
};

// Where the recorder writes while a test listens; null the rest of the time.
std::vector<Heard>* listening = nullptr;

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (!listening) return;
        Heard heard{event->type(), event->accessibleInterface(), {}};
        if (event->type() == QAccessible::StateChanged)
            heard.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        listening->push_back(heard);
    }
};

} // namespace marvolt::test

class MarvoltAccessibilityRecorder : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "accessibility_recorder.json")
public:
    // Qt keeps the bridge for the rest of the run and never deletes it on the offscreen
    // platform; holding it here keeps it reachable rather than lost.
    QAccessibleBridge* create(const QString&) override { return bridge = new marvolt::test::RecordingBridge; }
    static inline QAccessibleBridge* bridge = nullptr;
};
Q_IMPORT_PLUGIN(MarvoltAccessibilityRecorder)

namespace marvolt::test {
namespace {

class BoardAccessibility : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallAccessibility(); }

    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(BoardInterface(), nullptr);
    }
    void TearDown() override { listening = nullptr; }

    QWidget* Canvas() const { return window.findChild<QWidget*>("board"); }
    QAccessibleInterface* BoardInterface() const { return QAccessible::queryAccessibleInterface(Canvas()); }
    static SpotId Spot(const char* name) { return Board::Get().FindSpot(name); }

    // The board's painted buttons, in the order the board gives them.
    std::vector<QAccessibleInterface*> SpotButtons() const {
        std::vector<QAccessibleInterface*> buttons;
        QAccessibleInterface* board = BoardInterface();
        for (int i = 0; i < board->childCount(); ++i) {
            QAccessibleInterface* child = board->child(i);
            if (child && !child->object() && child->role() == QAccessible::Button) buttons.push_back(child);
        }
        return buttons;
    }
    // The spot's box on the screen, where its click target lies.
    QRect ScreenBox(SpotId spot) const {
        const QRect box = layout::SpotTargetBox(spot).px().toRect();
        return QRect(Canvas()->mapToGlobal(box.topLeft()), box.size());
    }
    // The button that covers exactly that spot's click target.
    QAccessibleInterface* ButtonOf(SpotId spot) const {
        for (QAccessibleInterface* button : SpotButtons())
            if (button->rect() == ScreenBox(spot)) return button;
        return nullptr;
    }
    QAccessibleInterface* Compass() const {
        QAccessibleInterface* board = BoardInterface();
        for (int i = 0; i < board->childCount(); ++i)
            if (QAccessibleInterface* child = board->child(i);
                child && child->text(QAccessible::Name).startsWith("Compass"))
                return child;
        return nullptr;
    }
    static std::string Said(QAccessibleInterface* iface, QAccessible::Text text) {
        return iface ? iface->text(text).toStdString() : "(no interface)";
    }

    void Roll(int die1, int die2) {
        seams.Force(die1, die2);
        window.Roll();
    }
    // The yellow ball's start on Top2: a start roll, then the click.
    void StartOnTop2() {
        Roll(2, 3);
        window.ClickSpot(Spot("Top2"));
        ASSERT_EQ(window.game().state().strPosition, "Top2");
    }

    ForcedSeams seams;
    DiceWindow window{&seams};
    std::vector<Heard> heard;
};

TEST_F(BoardAccessibility, EverySpotIsAButtonNamedForItsPlaceAndStateAndNoneIsOfferedBeforeARoll) {
    const std::vector<QAccessibleInterface*> buttons = SpotButtons();
    ASSERT_EQ(buttons.size(), std::size_t(kSpots));
    std::set<QString> names;
    for (QAccessibleInterface* button : buttons) names.insert(button->text(QAccessible::Name));
    EXPECT_EQ(names.size(), std::size_t(kSpots)) << "two spots sound alike";

    struct NameCase { const char* spot; const char* name; };
    const NameCase cases[] = {
        {"Top1", "Start circle 1, free"},
        {"Top6", "Start circle 6, free"},
        {"Dot0", "Dot 0, free"},
        {"Dot17", "Dot 17, free"},
        {"100TL3", "100 section top left, spot 3, free"},
        {"400TR1", "400 section top right, spot 1, free"},
        {"300TL4", "300 section top left, spot 4, free"},
        {"100MC1", "100 section middle, spot 1, free"},
        {"500ML2", "500 section middle left, spot 2, free"},
        {"200BL5", "200 section bottom left, spot 5, free"},
        {"Bottom0", "Bottom, 1000 points, free"},
        {"Bottom5", "Bottom, 100 points, free"},
    };
    for (const NameCase& c : cases) {
        QAccessibleInterface* button = ButtonOf(Spot(c.spot));
        ASSERT_NE(button, nullptr) << "no button over " << c.spot;
        EXPECT_EQ(Said(button, QAccessible::Name), c.name);
    }

    for (SpotId spot = 0; spot < kSpots; ++spot) {
        QAccessibleInterface* button = ButtonOf(spot);
        ASSERT_NE(button, nullptr) << "no button over " << Board::Get().spot(spot).name;
        // The top targets take clicks, but before a roll no die shows a number: a click beeps.
        EXPECT_EQ(Said(button, QAccessible::Description), "free") << Board::Get().spot(spot).name;
        EXPECT_TRUE(button->state().disabled) << Board::Get().spot(spot).name;
        EXPECT_EQ(button->parent(), BoardInterface());
        EXPECT_EQ(BoardInterface()->child(BoardInterface()->indexOfChild(button)), button);
    }
}

TEST_F(BoardAccessibility, WhatLiesUnderAPointIsWhatTheMouseWouldHit) {
    for (SpotId spot = 0; spot < kSpots; ++spot) {
        const QPoint centre = ScreenBox(spot).center();
        EXPECT_EQ(BoardInterface()->childAt(centre.x(), centre.y()), ButtonOf(spot)) << Board::Get().spot(spot).name;
    }
    // The real widgets lie above the painting: Roll, and the wizard over the compass.
    for (const char* name : {"cmdRoll", "pctWiz"}) {
        QWidget* widget = window.findChild<QWidget*>(name);
        const QPoint centre = widget->mapToGlobal(widget->rect().center());
        EXPECT_EQ(BoardInterface()->childAt(centre.x(), centre.y()), QAccessible::queryAccessibleInterface(widget)) << name;
    }
    // Once the wizard is gone, the compass itself.
    StartOnTop2();
    Roll(4, 1);
    ASSERT_FALSE(window.findChild<QWidget*>("pctWiz")->isVisible());
    const QPoint compass = Canvas()->mapToGlobal(layout::kShape2.px().center().toPoint());
    EXPECT_EQ(BoardInterface()->childAt(compass.x(), compass.y()), Compass());
    // Between the spots and the compass: nothing.
    const QPoint frame = Canvas()->mapToGlobal(QPoint(layout::kBoardFrame.px().toRect().left() + 3, 300));
    EXPECT_EQ(BoardInterface()->childAt(frame.x(), frame.y()), nullptr);
}

TEST_F(BoardAccessibility, AClickedStartIsVisitedNoLongerOfferedAndListenersHearOfIt) {
    QAccessibleInterface* top2 = ButtonOf(Spot("Top2"));
    ASSERT_NE(top2, nullptr);
    Roll(2, 3);
    EXPECT_EQ(Said(top2, QAccessible::Name), "Start circle 2, offered, key 2");

    listening = &heard;
    window.ClickSpot(Spot("Top2"));
    listening = nullptr;
    ASSERT_EQ(window.game().state().strPosition, "Top2");
    EXPECT_EQ(Said(top2, QAccessible::Name), "Start circle 2, yellow ball here");
    EXPECT_EQ(Said(top2, QAccessible::Description), "yellow ball here");
    EXPECT_TRUE(top2->state().disabled);

    // Both offered circles stopped being offered, and Top2 took the ball; nothing else changed.
    std::set<SpotId> stateChanged, descriptionChanged, nameChanged;
    for (const Heard& h : heard) {
        SpotId spot = kNoSpot;
        for (SpotId s = 0; s < kSpots; ++s)
            if (h.iface == ButtonOf(s)) spot = s;
        if (spot == kNoSpot) continue;
        if (h.type == QAccessible::StateChanged) {
            EXPECT_TRUE(h.changed.disabled) << Board::Get().spot(spot).name;
            stateChanged.insert(spot);
        } else if (h.type == QAccessible::DescriptionChanged) {
            descriptionChanged.insert(spot);
        } else if (h.type == QAccessible::NameChanged) {
            nameChanged.insert(spot);
        } else {
            ADD_FAILURE() << "event " << int(h.type) << " for " << Board::Get().spot(spot).name;
        }
    }
    const std::set<SpotId> offered = {Spot("Top2"), Spot("Top3")};
    EXPECT_EQ(stateChanged, offered);
    EXPECT_EQ(descriptionChanged, offered);
    EXPECT_EQ(nameChanged, offered);
}

TEST_F(BoardAccessibility, VisitedSpotsNameTheBallThatVisitedThem) {
    // Yellow straight down column 0 into Bottom0, then blue starts on Top2.
    Roll(1, 2);
    window.ClickSpot(Spot("Top1"));
    for (int row = 1; row < kRows; ++row) {
        Roll(4, 1);
        window.ClickSpot(SpotAt(row, 0));
    }
    ASSERT_EQ(window.game().state().strPosition, "BlueBall");
    StartOnTop2();
    ASSERT_EQ(window.game().state().strBall, "Blue");

    struct VisitCase { const char* spot; const char* description; };
    const VisitCase cases[] = {
        {"Top1", "visited by the yellow ball"},    {"Dot19", "visited by the yellow ball"},
        {"500ML1", "visited by the yellow ball"},  {"Bottom0", "visited by the yellow ball"},
        {"Top2", "blue ball here"},                {"100TL2", "free"},
    };
    for (const VisitCase& c : cases)
        EXPECT_EQ(Said(ButtonOf(Spot(c.spot)), QAccessible::Description), c.description) << c.spot;
}

TEST_F(BoardAccessibility, PressingAButtonClicksItsTargetOnlyWhileItIsOffered) {
    StartOnTop2();
    Roll(4, 1);  // 4 permits south: Top2 down to 100TL2
    QAccessibleInterface* offered = ButtonOf(Spot("100TL2"));
    QAccessibleInterface* notOffered = ButtonOf(Spot("Dot17"));
    ASSERT_NE(offered, nullptr);
    ASSERT_NE(notOffered, nullptr);
    ASSERT_NE(offered->actionInterface(), nullptr);
    ASSERT_FALSE(offered->state().disabled);
    EXPECT_EQ(offered->actionInterface()->actionNames(), QStringList(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(notOffered->actionInterface()->actionNames().isEmpty());

    const int beeps = seams.beeps;
    notOffered->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.game().state().strPosition, "Top2");
    EXPECT_EQ(seams.beeps, beeps) << "a disabled target takes no click, so nothing beeps";

    offered->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.game().state().strPosition, "100TL2");
    EXPECT_EQ(Said(offered, QAccessible::Description), "yellow ball here");
    EXPECT_EQ(Said(ButtonOf(Spot("Top2")), QAccessible::Description), "visited by the yellow ball");
}

TEST_F(BoardAccessibility, AStaleTargetIsNotOfferedThoughItStaysEnabled) {
    StartOnTop2();
    Roll(3, 2);  // 3 permits south-west, 5 south-east: 100TL1 and 100TL3
    QAccessibleInterface* taken = ButtonOf(Spot("100TL1"));
    QAccessibleInterface* left = ButtonOf(Spot("100TL3"));
    ASSERT_NE(taken, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(Said(taken, QAccessible::Name), "100 section top left, spot 1, offered, south-west, End");
    EXPECT_EQ(Said(left, QAccessible::Name), "100 section top left, spot 3, offered, south-east, Page Down");

    listening = &heard;
    window.ClickSpot(Spot("100TL1"));
    listening = nullptr;
    // 100TL3 is not linked from 100TL1, so the move leaves its target enabled, and the
    // ball's own target too; neither can take the ball anywhere.
    ASSERT_EQ(window.game().state().strPosition, "100TL1");
    ASSERT_TRUE(window.game().state().targetEnabled[Spot("100TL3")]);
    ASSERT_TRUE(window.game().state().targetEnabled[Spot("100TL1")]);
    EXPECT_EQ(Said(taken, QAccessible::Description), "yellow ball here");
    EXPECT_EQ(Said(left, QAccessible::Description), "free");
    EXPECT_TRUE(left->state().disabled);
    EXPECT_TRUE(left->actionInterface()->actionNames().isEmpty());
    bool heardLeft = false;
    for (const Heard& h : heard) heardLeft |= h.type == QAccessible::StateChanged && h.iface == left;
    EXPECT_TRUE(heardLeft) << "no one heard that 100TL3 is no longer offered";

    left->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.game().state().strPosition, "100TL1");
    EXPECT_TRUE(window.game().state().IsFree(Spot("100TL3")));
}

TEST_F(BoardAccessibility, EveryWidgetOfTheMainWindowHasAName) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.startsWith("qt_")) continue;  // Qt's own parts, such as the menu bar's overflow button
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr) << name.toStdString();
        if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget)) continue;  // by their items, below
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->text().trimmed().isEmpty()) {
            EXPECT_EQ(iface->text(QAccessible::Name), label->text()) << name.toStdString() << " says nothing";
            continue;
        }
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
            << name.toStdString() << " (" << widget->metaObject()->className() << ") has no name";
    }

    // The menus are heard by their items, as a screen reader walks the menu bar.
    auto itemNames = [](QAccessibleInterface* menu) {
        QStringList names;
        for (int i = 0; i < menu->childCount(); ++i) names << menu->child(i)->text(QAccessible::Name);
        return names;
    };
    EXPECT_EQ(itemNames(QAccessible::queryAccessibleInterface(window.menuBar())),
              QStringList({"Game", "Help"}));
    EXPECT_EQ(itemNames(QAccessible::queryAccessibleInterface(window.findChild<QMenu*>("mnuGame"))),
              QStringList({"Restart", "Hint", "Coach", "Warn before costly moves", "Exit"}));
    EXPECT_EQ(itemNames(QAccessible::queryAccessibleInterface(window.findChild<QMenu*>("mnuHelp"))),
              QStringList({"How to Play", "Scoring", "About Marvolt Wizard"}));
}

TEST_F(BoardAccessibility, TheDiceSayWhatTheyShowAndListenersHearWhenThatChanges) {
    QAccessibleInterface* die1 = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("pctDie"));
    QAccessibleInterface* die2 = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("pctDie2"));
    ASSERT_NE(die1, nullptr);
    ASSERT_NE(die2, nullptr);
    EXPECT_EQ(Said(die1, QAccessible::Name), "Die 1 shows 5");
    EXPECT_EQ(Said(die2, QAccessible::Name), "Die 2 shows 5");

    auto namesHeard = [this](QAccessibleInterface* die) {
        int n = 0;
        for (const Heard& h : heard) n += h.type == QAccessible::NameChanged && h.iface == die;
        return n;
    };
    listening = &heard;
    Roll(2, 3);
    EXPECT_EQ(Said(die1, QAccessible::Name), "Die 1 shows 2");
    EXPECT_EQ(Said(die2, QAccessible::Name), "Die 2 shows 3");
    EXPECT_EQ(namesHeard(die1), 1);
    EXPECT_EQ(namesHeard(die2), 1);

    // The start click changes no die: nothing more is said of them.
    window.ClickSpot(Spot("Top2"));
    listening = nullptr;
    EXPECT_EQ(namesHeard(die1), 1);
    EXPECT_EQ(namesHeard(die2), 1);
}

struct CompassCase {
    int die1, die2;
    const char* description;
};

class CompassAccessibility : public BoardAccessibility,
                             public ::testing::WithParamInterface<CompassCase> {};

TEST_P(CompassAccessibility, NamesTheDirectionsTheRollPermitsOnceTheWizardIsGone) {
    QAccessibleInterface* compass = Compass();
    ASSERT_NE(compass, nullptr);
    EXPECT_EQ(Said(compass, QAccessible::Description), "hidden by the wizard");
    Roll(2, 3);  // the start roll leaves the wizard in place
    EXPECT_EQ(Said(compass, QAccessible::Description), "hidden by the wizard");
    window.ClickSpot(Spot("Top2"));

    listening = &heard;
    Roll(GetParam().die1, GetParam().die2);
    listening = nullptr;
    EXPECT_EQ(Said(compass, QAccessible::Description), GetParam().description);
    int heardOfCompass = 0;
    for (const Heard& h : heard) heardOfCompass += h.type == QAccessible::DescriptionChanged && h.iface == compass;
    EXPECT_EQ(heardOfCompass, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, CompassAccessibility,
    ::testing::Values(
        // thrown 4, 1 and 5: S, the N group and SE
        CompassCase{4, 1, "permits north, north-east, north-west, south and south-east"},
        // 3, 3 and 6: SW and E
        CompassCase{3, 3, "permits east and south-west"},
        // 2, 5 and 7: W, SE and E again
        CompassCase{2, 5, "permits west, east and south-east"},
        // 6, 6 and 12: E and the N group by the total alone
        CompassCase{6, 6, "permits north, north-east, north-west and east"}),
    [](const ::testing::TestParamInfo<CompassCase>& info) {
        return "Dice" + std::to_string(info.param.die1) + std::to_string(info.param.die2);
    });

// ---- What is said aloud ----

// The game's notifications, as a screen reader hears them, in order.
class Announcements : public BoardAccessibility {
protected:
    void SetUp() override {
        BoardAccessibility::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        listening = &heard;
    }
    std::vector<std::string> Notifications() const {
        std::vector<std::string> said;
        for (const Heard& h : heard)
            if (h.type == QAccessible::ObjectShow && h.iface && h.iface->role() == QAccessible::Notification)
                said.push_back(h.iface->text(QAccessible::Name).toStdString());
        return said;
    }
    // What the player does: a key to the focused widget, or a roll with forced dice.
    void Press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &window, key);
    }
    void RollByKey(int die1, int die2) {
        seams.Force(die1, die2);
        Press(Qt::Key_Return);
    }
    // Each step's one notification, checked as it comes.
    void Expect(const std::string& what, const std::string& said) {
        const std::vector<std::string> all = Notifications();
        ASSERT_EQ(all.size(), heardSoFar_ + 1) << what << ": " << (all.size() > heardSoFar_ ? all.back() : "nothing");
        EXPECT_EQ(all.back(), said) << what;
        heardSoFar_ = all.size();
    }
    QAccessibleInterface* Focused() const {
        QWidget* focus = QApplication::focusWidget();
        QAccessibleInterface* iface = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
        return iface && iface->focusChild() ? iface->focusChild() : iface;
    }
    std::size_t heardSoFar_ = 0;
};

TEST_F(Announcements, EveryRollStartMoveAndRefusalIsSaidWithWhatTheWindowShows) {
    Press(Qt::Key_1);
    Expect("a start key before the first roll", "Roll the dice first.");
    RollByKey(2, 3);
    Expect("the start roll",
           "Die 1 shows 2, die 2 shows 3, total 5. Now select a starting point for the yellow ball. "
           "Offered: Start circle 2, key 2; Start circle 3, key 3.");
    Press(Qt::Key_4);
    Expect("a circle no die shows", "No die shows 4.");
    Press(Qt::Key_Return);
    Expect("Enter on the start circle the focus stands on", "Yellow ball on Start circle 2. Now roll the dice!");
    RollByKey(4, 1);
    Expect("a roll with two ways on",
           "Die 1 shows 4, die 2 shows 1, total 5. The compass permits north, north-east, north-west, "
           "south and south-east. Now choose a point to move to. Offered: 100 section top left, spot 2, "
           "south, Down; 100 section top left, spot 3, south-east, Page Down.");
    Press(Qt::Key_Return);
    Expect("Enter on the ball's own spot", "Move the ball first.");
    // The rules refused that roll, and the record keeps it as it keeps a refused click.
    const GameRecord::Event& refused = window.record().events.back();
    EXPECT_EQ(refused.input.kind, Input::Kind::Roll);
    EXPECT_EQ(refused.outcome.refusal, Refusal::NotOffered);
    Press(Qt::Key_Home);
    Expect("off the board", "No spot north-west of Start circle 2.");
    Press(Qt::Key_Left);
    Expect("along the top row", "Start circle 1 is not offered.");
    Press(Qt::Key_Down);
    Expect("a move that scores", "Yellow ball on 100 section top left, spot 2. Plus 100 points, score 100. Now roll the dice!");
    RollByKey(3, 3);
    Expect("a double",
           "Die 1 shows 3, die 2 shows 3, total 6. The compass permits east and south-west. Now choose a "
           "point to move to. Offered: 100 section top left, spot 3, east, Right; 100 section top left, "
           "spot 4, south-west, End.");
    Press(Qt::Key_Up);
    Expect("back where the ball came from", "Start circle 2 is visited.");
    Press(Qt::Key_Down);
    Expect("a way the dice do not permit", "The dice do not permit south, which needs 4 or 9.");
    EXPECT_EQ(window.game().state().strPosition, "100TL2") << "a refusal moved the ball";
    Press(Qt::Key_Right);
    Expect("the next move", "Yellow ball on 100 section top left, spot 3. Plus 100 points, score 200. Now roll the dice!");
}

TEST_F(Announcements, TheEndOfEachBallAndOfTheGameIsSaidWithTheScoreAndTheRating) {
    // Yellow straight down column 0 into Bottom0: 100TL, 300TL and 500ML with its bonus,
    // 3000 points and a ball bonus of 300; blue down column 1 into Bottom1: 100TL, 300TL
    // and 200BL, 1700 points and 300.
    for (int column = 0; column < 2; ++column) {
        RollByKey(column + 1, 6);
        Press(static_cast<Qt::Key>(Qt::Key_1 + column));
        for (int row = 1; row < kRows; ++row) {
            RollByKey(4, 1);
            Press(Qt::Key_Down);
        }
        if (column == 0) {
            ASSERT_EQ(window.game().state().strPosition, "BlueBall");
            EXPECT_EQ(Notifications().back(),
                      "Yellow ball on Bottom, 1000 points. Plus 1300 points, score 3300. Bonus score for Yellow "
                      "Ball is 300. You're halfway there! Now play the blue ball.");
        }
    }
    ASSERT_TRUE(window.game().IsOver());
    EXPECT_EQ(Notifications().back(),
              "Blue ball on Bottom, 700 points. Plus 1000 points, score 5300. Bonus score for the blue ball "
              "is 300. Game over! Final Score is 5300. Not bad, keep at it and one day you may achieve "
              "Marvolt Wizardry! Play Again?");
    // The focus goes to Yes, and Enter there answers "Play Again?".
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QPushButton*>("cmdYes"));
}

TEST_F(Announcements, TheFocusGoesToTheBoardWhileRollIsDisabledAndComesBack) {
    QWidget* roll = window.findChild<QPushButton*>("cmdRoll");
    QWidget* board = Canvas();
    EXPECT_EQ(QApplication::focusWidget(), roll);

    auto focusHeard = [this](QAccessibleInterface* iface) {
        for (const Heard& h : heard)
            if (h.type == QAccessible::Focus && h.iface == iface) return true;
        return false;
    };
    RollByKey(2, 3);  // Top2 and Top3 offered: the first of them
    EXPECT_EQ(QApplication::focusWidget(), board);
    EXPECT_EQ(Focused(), ButtonOf(Spot("Top2")));
    EXPECT_TRUE(ButtonOf(Spot("Top2"))->state().focused);
    EXPECT_FALSE(ButtonOf(Spot("Top3"))->state().focused);
    EXPECT_TRUE(focusHeard(ButtonOf(Spot("Top2"))));

    Press(Qt::Key_3);
    EXPECT_EQ(QApplication::focusWidget(), roll);
    EXPECT_FALSE(ButtonOf(Spot("Top2"))->state().focused);

    // No move from the top row on 1, 1 and 2: Roll is enabled again, and has the focus.
    RollByKey(1, 1);
    ASSERT_EQ(window.game().state().lblInstructions, "Sorry no moves are possible, please roll again.");
    EXPECT_EQ(QApplication::focusWidget(), roll);

    heard.clear();
    RollByKey(4, 1);  // the ball's own spot, not the offered one
    EXPECT_EQ(QApplication::focusWidget(), board);
    EXPECT_EQ(Focused(), ButtonOf(Spot("Top3")));
    EXPECT_EQ(Said(ButtonOf(Spot("Top3")), QAccessible::Name), "Start circle 3, yellow ball here");
    EXPECT_TRUE(focusHeard(ButtonOf(Spot("Top3"))));
    Press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), roll);
}

TEST_F(Announcements, TheFocusMarkShowsOnlyForTheKeyboardAndNeverChangesTheLookOtherwise) {
    BoardCanvas* board = window.findChild<BoardCanvas*>("board");
    seams.Force(2, 3);
    QTest::mouseClick(window.findChild<QPushButton*>("cmdRoll"), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), board);
    const QImage byMouse = board->grab().toImage();
    board->clearFocus();
    EXPECT_EQ(board->grab().toImage(), byMouse) << "a mouse player sees a focus mark";

    // The start by the mouse gives Roll the focus back, which a mouse player does not see.
    QTest::mouseClick(board, Qt::LeftButton, {}, layout::SpotTargetBox(Spot("Top2")).px().toRect().center());
    ASSERT_EQ(window.game().state().strPosition, "Top2");
    QWidget* roll = window.findChild<QPushButton*>("cmdRoll");
    ASSERT_EQ(QApplication::focusWidget(), roll);
    const QImage rollFocused = window.grab().toImage();
    roll->clearFocus();
    EXPECT_EQ(window.grab().toImage(), rollFocused) << "Roll's focus shows to a mouse player";

    seams.Force(4, 1);
    QTest::mouseClick(roll, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), board);

    const QImage markless = board->grab().toImage();
    board->setFocus();
    Press(Qt::Key_Shift);  // any key: the player now uses the keyboard
    const QImage byKeyboard = board->grab().toImage();
    ASSERT_EQ(byKeyboard.size(), markless.size());
    // The mark lies around the ball's box and nowhere else.
    const QRect around = layout::SpotTargetBox(Spot("Top2")).px().toRect().adjusted(-3, -3, 3, 3);
    const qreal ratio = byKeyboard.devicePixelRatio();
    int marked = 0;
    for (int y = 0; y < byKeyboard.height(); ++y) {
        for (int x = 0; x < byKeyboard.width(); ++x) {
            if (byKeyboard.pixel(x, y) == markless.pixel(x, y)) continue;
            ++marked;
            ASSERT_TRUE(around.contains(QPoint(int(x / ratio), int(y / ratio)))) << "a mark at " << x << "," << y;
        }
    }
    EXPECT_GT(marked, 0) << "no focus mark for the keyboard player";
}

TEST(Dialogs, TheHelpAndClosingWindowsAreDialogsThatShowTheirText) {
    InstallAccessibility();
    HelpWindow help(HelpTopic::HowToPlay);
    HelpWindow scoring(HelpTopic::Scoring);
    ExitWindow closing;
    AboutWindow about;
    for (QWidget* window : std::initializer_list<QWidget*>{&help, &scoring, &closing, &about}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Dialog) << window->objectName().toStdString();
        QStringList texts;
        for (int i = 0; i < iface->childCount(); ++i)
            if (iface->child(i)->role() == QAccessible::StaticText) texts << iface->child(i)->text(QAccessible::Name);
        EXPECT_FALSE(texts.isEmpty()) << window->objectName().toStdString() << " has no text to read";
    }
}

// The Coach window is a window of its own for a screen reader, named by its title, as
// the main window is. (That its list takes no focus from the game at each new ranking
// only shows through the real bridge: tests/screen_reader with --coach.)
TEST(CoachWindowReading, IsAWindowNamedByItsTitle) {
    InstallAccessibility();
    CoachWindow coach;
    coach.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&coach));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&coach);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name), "Coach");
}

} // namespace
} // namespace marvolt::test

#include "accessibility_test.moc"
