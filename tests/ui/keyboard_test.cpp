// Playing without a mouse: a whole game by keys alone, and keys that name no
// clickable spot beep and change nothing.
#include <QApplication>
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

} // namespace
} // namespace marvolt
