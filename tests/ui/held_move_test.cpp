// Game, Warn before costly moves, in the main window: a held move is made by the same
// click or key again, and let go by any other input, whatever widget it reaches.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "main_window_fixture.h"

namespace marvolt::test {
namespace {

class HeldMoveTest : public MainWindowTest {
public:
    // For the table's inputs.
    using MainWindowTest::ClickAt;
    using MainWindowTest::ClickSpot;
    using MainWindowTest::Child;
    using MainWindowTest::Client;
    using MainWindowTest::window_;
    using MainWindowTest::CentreOf;
    using MainWindowTest::Spot;

protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window_->activateWindow();
        QApplication::setActiveWindow(window_);
        // Start circle 1 is the costly choice; the others go at once.
        window_->SetMoveGuard([](SpotId spot) -> std::optional<QString> {
            if (spot == Spot("Top1")) return QStringLiteral("Start circle 1 costs 500.");
            return std::nullopt;
        });
        RollWith(1, 6);
    }
public:
    // A point of the board that is no spot's target and no widget's.
    QPoint OffEverySpot() const {
        for (int y = 0; y < Client()->height(); y += 4)
            for (int x = Client()->width() / 2; x < Client()->width(); x += 4)
                if (layout::SpotAtPoint(QPointF(x, y)) == kNoSpot && !Client()->childAt(x, y)) return {x, y};
        ADD_FAILURE() << "the board has no point off every spot";
        return {};
    }
public:
    void Hold() {
        ClickSpot("Top1");
        ASSERT_EQ(window_->heldMove(), Spot("Top1"));
    }
};

// Input that is not the held move's click or key: each lets the move go, and moves nothing.
struct Other {
    const char* name;
    std::function<void(HeldMoveTest&)> give;
};

void PrintTo(const Other& other, std::ostream* out) { *out << other.name; }

class HeldMoveOtherTest : public HeldMoveTest, public ::testing::WithParamInterface<Other> {};

TEST_P(HeldMoveOtherTest, AnyOtherInputLetsTheMoveGo) {
    ASSERT_NO_FATAL_FAILURE(Hold());
    const GameState before = state();
    QSignalSpy warned(window_.data(), &DiceWindow::warned);
    GetParam().give(*this);
    while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    EXPECT_EQ(window_->heldMove(), kNoSpot);
    ASSERT_GE(warned.size(), 1);
    EXPECT_EQ(warned.back()[0].toString(), "") << "the Coach window still says the move is held";
    EXPECT_TRUE(state() == before) << "the input moved the ball:\n" << DescribeChanges(before, state());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HeldMoveOtherTest,
    ::testing::Values(
        Other{"Tab", [](HeldMoveTest& t) { QTest::keyClick(t.window_, Qt::Key_Tab); }},
        Other{"Esc", [](HeldMoveTest& t) { QTest::keyClick(t.window_, Qt::Key_Escape); }},
        Other{"ALetterThatMeansNothing", [](HeldMoveTest& t) { QTest::keyClick(t.window_, Qt::Key_Q); }},
        Other{"Alt", [](HeldMoveTest& t) { QTest::keyClick(t.window_, Qt::Key_Alt); }},
        Other{"F1TheKeyOfAMenuCommand", [](HeldMoveTest& t) { QTest::keyClick(t.window_, Qt::Key_F1); }},
        Other{"AClickOnTheBoardOffEverySpot", [](HeldMoveTest& t) { t.ClickAt(t.OffEverySpot()); }},
        Other{"APressOnTheSpotReleasedOffIt",
              [](HeldMoveTest& t) {
                  QTest::mousePress(t.Client(), Qt::LeftButton, {}, HeldMoveTest::CentreOf(HeldMoveTest::Spot("Top1")));
                  QTest::mouseRelease(t.Client(), Qt::LeftButton, {}, t.OffEverySpot());
              }},
        Other{"ARightClickOnTheSpot",
              [](HeldMoveTest& t) {
                  QTest::mouseClick(t.Client(), Qt::RightButton, {},
                                    HeldMoveTest::CentreOf(HeldMoveTest::Spot("Top1")));
              }},
        Other{"AClickOnRollWhichIsOff",
              [](HeldMoveTest& t) { QTest::mouseClick(t.Child<QPushButton>("cmdRoll"), Qt::LeftButton); }},
        Other{"AClickOnTheMenuBar",
              [](HeldMoveTest& t) { QTest::mouseClick(t.window_->menuBar(), Qt::LeftButton, {}, QPoint(2, 2)); }},
        Other{"HelpScoringFromTheMenu", [](HeldMoveTest& t) { t.Child<QAction>("mnuHelpScore")->trigger(); }},
        Other{"TheGameMenuOpenedAndClosed",
              [](HeldMoveTest& t) {
                  auto* menu = t.Child<QMenu>("mnuGame");
                  menu->popup(t.window_->mapToGlobal(QPoint(0, 0)));
                  menu->hide();
              }}),
    [](const auto& info) { return std::string(info.param.name); });

// Held by a click or a key, made by the same again: its click, its key, or Enter on the
// board's focus, which rests on it.
struct Again {
    const char* name;
    std::function<void(HeldMoveTest&)> hold, again;
};
const auto kClick = [](HeldMoveTest& t) { t.ClickSpot("Top1"); };
const auto kKey = [](HeldMoveTest& t) { QTest::keyClick(t.window_, Qt::Key_1); };
const auto kEnter = [](HeldMoveTest& t) { QTest::keyClick(t.window_, Qt::Key_Return); };

void PrintTo(const Again& again, std::ostream* out) { *out << again.name; }

class HeldMoveAgainTest : public HeldMoveTest, public ::testing::WithParamInterface<Again> {};

TEST_P(HeldMoveAgainTest, TheSameClickOrKeyAgainMakesTheMove) {
    QSignalSpy warned(window_.data(), &DiceWindow::warned);
    GetParam().hold(*this);
    ASSERT_EQ(window_->heldMove(), Spot("Top1"));
    ASSERT_EQ(warned.size(), 1);
    EXPECT_EQ(state().strPosition, "");
    GetParam().again(*this);
    EXPECT_EQ(state().strPosition, "Top1");
    EXPECT_EQ(window_->heldMove(), kNoSpot);
}

INSTANTIATE_TEST_SUITE_P(Inputs, HeldMoveAgainTest,
                         ::testing::Values(Again{"ClickThenClick", kClick, kClick}, Again{"KeyThenKey", kKey, kKey},
                                           Again{"ClickThenKey", kClick, kKey}, Again{"KeyThenEnter", kKey, kEnter}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvolt::test
