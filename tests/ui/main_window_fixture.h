#pragma once
// A main window on a game with forced dice, shown offscreen, and what the main
// window tests share: its controls by name, what it shows, clicks on its spots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <string_view>

#include "common/game_test_access.h"
#include "common/state_diff.h"
#include "game/forced_seams.h"
#include "ui/dice_window.h"
#include "ui/board/fonts.h"
#include "ui/board/layout.h"

namespace marvolt::test {

// Forced dice that a test can watch from inside a roll: onSleep runs at every
// pause of the dice, before the clock moves on.
class ProbeSeams : public ForcedSeams {
public:
    float NextRandom() override {
        ++randoms;
        return faces ? (static_cast<float>(faces(randoms - 1)) - 0.5f) / 6.0f
                     : ForcedSeams::NextRandom();
    }
    void Sleep(double seconds) override {
        if (onSleep) onSleep();
        ForcedSeams::Sleep(seconds);
    }

    int randoms = 0;                // die frames so far: sixteen a roll
    std::function<int(int)> faces;  // the face of frame n, instead of the forced dice
    std::function<void()> onSleep;
};

class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallDesignFonts(); }

    void SetUp() override {
        window_ = new DiceWindow(&seams_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    void TearDown() override {
        seams_.onSleep = nullptr;
        delete window_.data();
        ProcessDeferredDeletes();
    }
    static void ProcessDeferredDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const GameState& state() const { return window_->game().state(); }
    // The client area below the menu bar, which all layout coordinates start from.
    QWidget* Client() const { return window_->centralWidget(); }
    template <typename W = QWidget>
    W* Child(const char* name) const {
        return window_->findChild<W*>(QString::fromLatin1(name));
    }
    QImage Shot() const { return Client()->grab().toImage(); }

    static SpotId Spot(std::string_view name) { return Board::Get().FindSpot(name); }
    static QPoint CentreOf(SpotId spot) {
        return layout::SpotTargetBox(spot).px().center().toPoint();
    }

    // A left click in the client area, as the player makes it.
    void ClickAt(QPoint at) { QTest::mouseClick(Client(), Qt::LeftButton, {}, at); }
    void ClickSpot(std::string_view name) { ClickAt(CentreOf(Spot(name))); }

    // Clicks Roll with the dice forced; the roll must run its sixteen frames.
    void RollWith(int die1, int die2) {
        seams_.Force(die1, die2);
        const int before = seams_.randoms;
        QTest::mouseClick(Child<QPushButton>("cmdRoll"), Qt::LeftButton);
        EXPECT_EQ(seams_.randoms, before + 16) << "Roll with " << die1 << "," << die2;
    }
    // One turn: a roll, then a click on the spot, which must take the ball there
    // (or end the yellow ball, which leaves the position between the balls).
    void Play(int die1, int die2, std::string_view spot) {
        RollWith(die1, die2);
        ClickSpot(spot);
        const std::string& at = state().strPosition;
        EXPECT_TRUE(at == spot || (spot.starts_with("Bottom") && at == "BlueBall"))
            << "after " << die1 << "," << die2 << " the ball is on '" << at << "', not " << spot;
    }

    ProbeSeams seams_;  // outlives the window, which uses it
    QPointer<DiceWindow> window_;
};

}  // namespace marvolt::test
