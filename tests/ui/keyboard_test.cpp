// Playing without a mouse: a whole game by keys alone, and keys that name no
// clickable spot beep and change nothing.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "game/forced_seams.h"
#include "ui/dice_window.h"

namespace marvolt {
namespace {

class KeyboardPlay : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &window, static_cast<Qt::Key>(key), modifiers);
    }
    void RollWith(int die1, int die2, int key = Qt::Key_Return) {
        seams.Force(die1, die2);
        Press(key);
    }

    test::ForcedSeams seams;
    DiceWindow window{&seams};
    const GameState& game = window.game().state();
};

TEST_F(KeyboardPlay, AWholeGameFromTheFirstRollToPlayAgain) {
    // Yellow: start on Top1, then straight south down the left edge into Bottom0.
    RollWith(1, 2);
    ASSERT_EQ(game.lblInstructions, "Now select a starting point for the yellow ball.");
    Press(Qt::Key_1);
    ASSERT_EQ(game.strPosition, "Top1");
    // South by the arrow, the keypad with Num Lock on (2) and with it off (Down).
    const std::pair<int, Qt::KeyboardModifiers> south[] = {
        {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_2, Qt::KeypadModifier},
        {Qt::Key_Down, Qt::KeypadModifier}};
    for (int step = 0; step < 14; ++step) {
        RollWith(4, 1, step % 2 ? Qt::Key_Space : Qt::Key_Return);
        const auto [key, modifiers] = south[step % 3];
        Press(key, modifiers);
    }
    ASSERT_EQ(game.strPosition, "BlueBall");
    EXPECT_EQ(game.spotColour[SpotAt(14, 0)], Palette::Yellow);

    // Blue: start on Top2 (a die shows 2), then down column 1 into Bottom1, with one
    // detour east and back west to use the other keys.
    RollWith(2, 3);
    Press(Qt::Key_2);
    ASSERT_EQ(game.strPosition, "Top2");
    RollWith(4, 1);
    Press(Qt::Key_Down);  // 100TL2
    RollWith(6, 1);
    Press(Qt::Key_Right);  // 100TL3
    RollWith(3, 5);
    Press(Qt::Key_End);  // SW: 100TL5
    ASSERT_EQ(game.strPosition, "100TL5");
    for (int step = 0; step < 11; ++step) {
        RollWith(4, 1);
        Press(Qt::Key_Down);
    }
    ASSERT_EQ(game.strPosition, "Dot48");
    RollWith(4, 1);
    Press(Qt::Key_Down);
    EXPECT_EQ(game.strPosition, "Bottom1");
    EXPECT_TRUE(game.lblInstructions.find("Game over!") != std::string::npos) << game.lblInstructions;
    EXPECT_TRUE(window.findChild<QPushButton*>("cmdYes")->isVisible());
    EXPECT_TRUE(window.findChild<QLabel*>("lblAgain")->isVisible());
    EXPECT_EQ(seams.beeps, 0);

    // Yes has the focus, and shows it to this player of the keyboard, not to the mouse.
    auto* yes = window.findChild<QPushButton*>("cmdYes");
    ASSERT_EQ(QApplication::focusWidget(), yes);
    const QImage byKeyboard = yes->grab().toImage();
    QTest::mouseClick(window.findChild<QLabel*>("lblAgain"), Qt::LeftButton);
    EXPECT_NE(yes->grab().toImage(), byKeyboard) << "Yes shows its focus to a player of the mouse";
    Press(Qt::Key_Shift);
    EXPECT_EQ(yes->grab().toImage(), byKeyboard);
}

// The focused button shows a ring once a key is pressed, on that button alone; a mouse
// button pressed anywhere hides it, and the window is again what a mouse player sees.
TEST_F(KeyboardPlay, TheFocusedButtonShowsItsRingOnlyToAPlayerOfTheKeyboard) {
    QWidget* roll = window.findChild<QPushButton*>("cmdRoll");
    QWidget* score = window.findChild<QLabel*>("Label2");
    ASSERT_EQ(QApplication::focusWidget(), roll);
    QTest::mouseClick(score, Qt::LeftButton);
    const QImage byMouse = window.grab().toImage();
    Press(Qt::Key_Shift);
    const QImage byKeyboard = window.grab().toImage();
    QRect ring;
    for (int y = 0; y < byMouse.height(); ++y)
        for (int x = 0; x < byMouse.width(); ++x)
            if (byMouse.pixel(x, y) != byKeyboard.pixel(x, y)) ring |= QRect(x, y, 1, 1);
    EXPECT_FALSE(ring.isEmpty()) << "no ring on Roll";
    const QRect rollBox(roll->mapTo(&window, QPoint(0, 0)), roll->size());
    EXPECT_TRUE(rollBox.contains(ring)) << "the ring reaches out of Roll";
    QTest::mouseClick(score, Qt::LeftButton);
    EXPECT_EQ(window.grab().toImage(), byMouse);
}

// After the start roll the focus square stands on the first start circle offered:
// Enter, the keypad's Enter and Space choose it as a click does. Once the ball is on the
// board the square stands on the ball's own spot, and Enter moves nothing.
TEST_F(KeyboardPlay, EnterOrSpaceOnAnOfferedSpotClicksIt) {
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(key);
        test::ForcedSeams own;
        DiceWindow other(&own);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        own.Force(5, 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Roll has the focus: a roll
        ASSERT_EQ(other.game().state().lblInstructions, "Now select a starting point for the yellow ball.");
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        EXPECT_EQ(other.game().state().strPosition, "Top3");
        own.Force(4, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(other.game().Offered(Board::Get().FindSpot("Dot0")));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        EXPECT_EQ(other.game().state().strPosition, "Top3");
        EXPECT_EQ(own.beeps, 0);
    }
}

TEST_F(KeyboardPlay, KeysThatNameNoClickableSpotBeepAndChangeNothing) {
    // No ball on the board yet: a direction names no spot.
    Press(Qt::Key_Up);
    EXPECT_EQ(seams.beeps, 1);
    // Before the first roll the top targets are on, and the start choice refuses (beep).
    Press(Qt::Key_3);
    EXPECT_EQ(seams.beeps, 2);
    RollWith(3, 5);
    Press(Qt::Key_3);
    ASSERT_EQ(game.strPosition, "Top3");
    const auto before = game.spotColour;
    // After the start every top target is off, and north of a top circle is off the board.
    for (int key : {int(Qt::Key_4), int(Qt::Key_Up), int(Qt::Key_Home), int(Qt::Key_Left)}) Press(key);
    EXPECT_EQ(seams.beeps, 6);
    // South of Top3 is 100TL3, but it is not offered before a roll.
    Press(Qt::Key_Down);
    EXPECT_EQ(seams.beeps, 7);
    EXPECT_EQ(game.spotColour, before);
    EXPECT_EQ(game.strPosition, "Top3");
}

TEST_F(KeyboardPlay, KeysDuringTheRollAreNotHandled) {
    // A key queued while the dice roll would choose Top1 if it were handled afterwards.
    struct KeyDuringRoll : test::ForcedSeams {
        QWidget* target = nullptr;
        void Sleep(double seconds) override {
            if (sleeps == 0 && target)
                QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1"));
            ForcedSeams::Sleep(seconds);
        }
    } rolling;
    DiceWindow other(&rolling);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    rolling.target = &other;
    rolling.Force(1, 2);
    rolling.Force(3, 4);
    other.Roll();
    QCoreApplication::processEvents();
    EXPECT_EQ(other.game().state().lblDie, "1");
    EXPECT_EQ(other.game().state().lblDie2, "2");
    EXPECT_EQ(other.game().state().strPosition, "");
    EXPECT_EQ(rolling.sleeps, 16);
    QTest::keyClick(&other, Qt::Key_1);  // the same key after the roll does choose
    EXPECT_EQ(other.game().state().strPosition, "Top1");
}

// Enter handed to the main window is its own: it rolls, whatever button of another
// window holds the program's focus.
TEST_F(KeyboardPlay, EnterNeverClicksAnotherWindowsButton) {
    QPushButton elsewhere("Elsewhere");
    int clicked = 0;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&] { ++clicked; });
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    QApplication::setActiveWindow(&elsewhere);
    elsewhere.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &elsewhere);
    seams.Force(1, 2);
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    QTest::qWait(200);  // an animated click would land by now
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(game.lblDie, "1") << "Enter did not roll";
}

} // namespace
} // namespace marvolt
