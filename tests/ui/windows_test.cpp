// The four small windows: their design state as the player first sees it, and
// how each of them may and may not be closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/windows/about_window.h"
#include "ui/board/art_paint.h"
#include "ui/dice_window.h"
#include "ui/windows/exit_window.h"
#include "ui/board/fonts.h"
#include "ui/windows/help_window.h"
#include "ui/board/keyboard_focus.h"

// Readable failures for the geometry checks.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
// gtest finds PrintTo by argument-dependent lookup, so these overloads for Qt's types sit in the
// global namespace beside the types; inside marvolt they would not be found.
void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }
void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace marvolt {
namespace {

using Maker = std::function<QWidget*()>;
// These are factories and not windows because a QWidget may only be constructed once a
// QApplication exists, while these vectors are filled during static initialisation. Each call also
// gives a fresh window, which the tests need because they destroy the one they used.
const std::vector<Maker> kHelpWindows = {[] { return new HelpWindow(HelpTopic::HowToPlay); },
                                         [] { return new HelpWindow(HelpTopic::Scoring); }};
// The windows that show the wizard and a notice.
const std::vector<Maker> kPictureWindows = {[] { return new AboutWindow; },
                                            [] { return new ExitWindow; }};

// Selects the branch of checks in ControlsComeUpAsDesigned. A Picture is expected not to be a
// QLabel.
enum class Kind { Label, Button, Picture };

struct ControlCase {
    const char* name;
    Kind kind;
    QRect geometry;               // pixels in the client area
    // An empty optional skips the comparison, whereas an empty string would demand an empty text.
    std::optional<QString> text;  // exact text; none for the notices and pictures
    // Read for labels alone; the other kinds leave it as an invalid colour.
    QColor background;            // what shows behind a label's text
};

// One row of the design table. Both WindowDesignTest tests run once for each row.
struct WindowCase {
    const char* testName;
    Maker make;
    const char* objectName;
    QString caption;
    QPoint place;  // the window's frame on the screen, pixels
    QSize size;    // its client area
    QColor background;
    // Checked as a minimum size that differs from the maximum size; a window of fixed size has the
    // two equal.
    bool sizable;
    bool controlBox;  // system menu with close, minimize and maximize
    // Has to list every direct child widget, because the test compares this count with the number
    // of children found. A new control in a window needs a row here too.
    std::vector<ControlCase> controls;
};

const QColor kWhite(255, 255, 255);
const QColor kHelpCyan(128, 255, 255);
const QColor kScoreYellow(255, 255, 128);
const QColor kNoticeCyan(192, 255, 255);

const std::vector<WindowCase>& Windows() {
    // Built on the first call and kept, so the returned reference stays valid. The makers in it
    // are only stored here; no window is created until a test calls one.
    static const std::vector<WindowCase> windows = {
        {"HowToPlay", [] { return new HelpWindow(HelpTopic::HowToPlay); }, "frmHelpKX",
         "Playing The Marvolt Wizard", QPoint(270, 115), QSize(340, 420), kHelpCyan, true, true,
         {
             {"Label1", Kind::Label, QRect(8, 8, 321, 65),
              "Welcome to The Marvolt Wizard.  The board represents the face of a marvolt "
              "machine.  Balls start at the top, are moved through scoring sections (the "
              "numbered areas) and - if you play them well - end up at the bottom.",
              kHelpCyan},
             {"Label2", Kind::Label, QRect(8, 72, 321, 137),
              "Play is simple!  Begin by clicking the roll button to start the dice "
              "rolling.  Now choose a starting point for the yellow ball.  You may choose "
              "any circle in the top row that matches one of the two dice numbers thrown.  "
              "If you threw a double, sorry you have to choose that number.  Now roll the "
              "dice again and hey presto the wizard disappears and in his place forms a "
              "compass point which will show you which way you are allowed to go.  You "
              "may click on any available adjacent dot that is permitted according to "
              "compass diagram.",
              kHelpCyan},
             {"Label3", Kind::Label, QRect(8, 200, 321, 129),
              "Continue rolling the dice and moving according to the compass from point to "
              "point until you either reach the bottom or cannot move anymore.  The aim of "
              "the game is to score as many points as possible , so try to enter as many "
              "scoring areas as you can.  When you can no longer move with the  yellow "
              "ball you can start at the top with the blue ball.  Playing the game is "
              "easy, but it requires a considerable amount of strategy to master it and "
              "become a Marvolt Wizard!  Good Luck!",
              kHelpCyan},
             {"cmdPlay", Kind::Button, QRect(64, 352, 193, 33), "&Play The Marvolt Wizard!",
              {}},
         }},
        {"Scoring", [] { return new HelpWindow(HelpTopic::Scoring); }, "frmScoreKX", "Scoring",
         QPoint(209, 103), QSize(446, 338), kScoreYellow, true, true,
         {
             {"Label1", Kind::Label, QRect(8, 8, 401, 41),
              "1.  Each time a circle in a scoring section is reached , you receive the "
              "number of points that circle represents.",
              kScoreYellow},
             {"Label2", Kind::Label, QRect(8, 56, 409, 57),
              "2.  As a bonus, when a circle is reached that completes a scoring section, "
              "you receive bonus points equal to the sections value multiplied by the "
              "number of different colored balls that have entered that section.",
              kScoreYellow},
             {"Label3", Kind::Label, QRect(8, 120, 409, 49),
              "3.  If a ball reaches a circle at the bottom of the field, it scores the "
              "number of points indicated under that circle.",
              kScoreYellow},
             {"Label4", Kind::Label, QRect(8, 176, 417, 41),
              "4. Each ball scores an additional bonus of 200 points for each different "
              "scoring section it enters.",
              kScoreYellow},
             {"Label5", Kind::Label, QRect(8, 224, 417, 57),
              "5.  You win the game and get inaugerated into Marvolt Wizard Hall of Fame "
              "if you score 10,000 points.  7,500 points puts you on the road to true "
              "Marvolt Wizardry, while 5,000 is a good score for a Wizard's apprentice.",
              kScoreYellow},
             {"cmdPlay", Kind::Button, QRect(120, 296, 169, 33), "&Play The Marvolt Wizard!",
              {}},
         }},
        {"About", [] { return new AboutWindow; }, "frmAbout", "About The Marvolt Wizard",
         QPoint(338, 105), QSize(258, 388), kWhite, false, false,
         {
             {"Picture1", Kind::Picture, QRect(48, 8, 169, 249), {}, {}},
             {"Label1", Kind::Label, QRect(8, 264, 249, 73), {}, kWhite},
             {"cmdOK", Kind::Button, QRect(80, 344, 105, 33), "&OK", {}},
         }},
        {"Closing", [] { return new ExitWindow; }, "frmExitKX", "The Marvolt Wizard",
         QPoint(190, 101), QSize(446, 396), kWhite, true, false,
         {
             {"Picture1", Kind::Picture, QRect(128, 8, 169, 249), {}, {}},
             {"Label1", Kind::Label, QRect(24, 264, 401, 81), {}, kNoticeCyan},
             {"cmdPlay", Kind::Button, QRect(64, 352, 137, 33), "&Play The Marvolt Wizard",
              {}},
             {"cmdExit", Kind::Button, QRect(224, 352, 137, 33), "E&xit", {}},
         }},
    };
    return windows;
}

// Stands in the same namespace as WindowCase so that gtest finds it, and prints the short name in
// place of a dump of the object's bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.testName; }

// Owns a window under test; the windows delete themselves when they close,
// so whatever is still alive afterwards is deleted here.
class WindowTest : public ::testing::Test {
protected:
    // Shows the window and waits until it is on the screen, since the frame position and the input
    // tests depend on that. Only the latest window is tracked: a test that opens several has to
    // get rid of each before opening the next, or TearDown will miss the earlier ones. The typed
    // pointer is returned for use with the window's own signals.
    template <typename W>
    W* Open(W* window) {
        window_ = window;
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    void TearDown() override {
        // The pointer is null if the window has already deleted itself, and deleting null does
        // nothing.
        delete window_.data();
        ProcessDeferredDeletes();
    }
    static void ProcessDeferredDeletes() {
        // A window with WA_DeleteOnClose is deleted through a posted event, and no event loop runs
        // in these test bodies to deliver it. Sending that event type by hand, for all receivers,
        // makes the deletion happen now, so a check of window_ has to come after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Searches the tracked window at any depth and gives null when the name is absent or the
    // widget is not a W. Needs a live window_.
    template <typename W = QWidget>
    W* Child(const char* name) {
        return window_->findChild<W*>(QString::fromLatin1(name));
    }

    // Becomes null by itself when the widget is destroyed, which is how the tests tell a deleted
    // window from one that is merely hidden.
    QPointer<QWidget> window_;
};

class WindowDesignTest : public WindowTest,
                         public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowDesignTest, WindowComesUpAsDesigned) {
    const WindowCase& c = GetParam();
    QWidget* window = Open(c.make());
    EXPECT_EQ(window->objectName(), c.objectName);
    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_TRUE(window->isWindow());
    // The frame's corner is compared here, title bar and border included, while the size on the
    // next line is that of the client area.
    EXPECT_EQ(window->frameGeometry().topLeft(), c.place);
    EXPECT_EQ(window->size(), c.size);
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    // Samples the lower left corner, for example (2, 417) in the 340 by 420 window. Every control
    // in the table starts at x = 8 or further right, so nothing but the window's own background
    // can show there.
    EXPECT_EQ(window->grab().toImage().pixelColor(2, c.size.height() - 3), c.background);

    const Qt::WindowFlags flags = window->windowFlags();
    // The four hints stand or fall together with controlBox; the title bar is expected in either
    // case.
    for (const Qt::WindowType hint :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint}) {
        EXPECT_EQ(flags.testFlag(hint), c.controlBox) << "window hint " << hint;
    }
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(window->minimumSize() != window->maximumSize(), c.sizable);
}

TEST_P(WindowDesignTest, ControlsComeUpAsDesigned) {
    const WindowCase& c = GetParam();
    QWidget* window = Open(c.make());
    const QImage shot = window->grab().toImage();
    // Direct children only, so that widgets nested inside a control do not upset the count.
    const auto topLevelControls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(topLevelControls.size(), static_cast<qsizetype>(c.controls.size()));

    for (const ControlCase& control : c.controls) {
        SCOPED_TRACE(control.name);
        QWidget* widget = Child(control.name);
        // An assertion and not an expectation, because the lines below dereference the widget.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), control.geometry);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), 8.25);
        EXPECT_FALSE(widget->font().bold());
        // QFont holds what was asked for, QFontInfo what the system really chose, so this catches
        // a silent fallback to another family.
        EXPECT_EQ(QFontInfo(widget->font()).family(), "Liberation Sans");

        QString shown;
        if (control.kind == Kind::Label) {
            auto* label = qobject_cast<QLabel*>(widget);
            ASSERT_NE(label, nullptr);
            shown = label->text();
            EXPECT_TRUE(label->wordWrap());
            EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            EXPECT_EQ(widget->accessibleName(), shown);
            // The texts end well above a label's lower right corner, so what
            // shows there is the label's background or the window's.
            const QPoint corner = control.geometry.bottomRight() - QPoint(2, 2);
            // bottomRight() is the last pixel inside the rectangle. For a label at 8,8 of 321x65
            // it is (328, 72), so the sample is taken at (326, 70). The image covers the whole
            // window, so the label's geometry can be used in it directly.
            EXPECT_EQ(shot.pixelColor(corner), control.background);
        } else if (control.kind == Kind::Button) {
            auto* button = qobject_cast<QPushButton*>(widget);
            ASSERT_NE(button, nullptr);
            shown = button->text();
            // The ampersand marks the shortcut letter and should not be read aloud: "E&xit" has to
            // be announced as "Exit". remove() edits in place, so it works on a copy and leaves
            // shown intact for the text check below.
            EXPECT_EQ(widget->accessibleName(), QString(shown).remove('&'));
        } else {
            // A picture has no text to offer, so its accessible name is all that a screen reader
            // can announce.
            EXPECT_EQ(qobject_cast<QLabel*>(widget), nullptr);
            EXPECT_FALSE(widget->accessibleName().isEmpty());
        }
        if (control.text) {
            EXPECT_EQ(shown, *control.text);
        }
    }
}

// The last argument names each case after its row, as in WindowComesUpAsDesigned/HowToPlay. gtest
// accepts only unique names of letters, digits and underscores, so testName has to keep to that.
INSTANTIATE_TEST_SUITE_P(SmallWindows, WindowDesignTest, ::testing::ValuesIn(Windows()),
                         [](const auto& info) { return std::string(info.param.testName); });

TEST(DesignFonts, LiberationSansStandsInForMsSansSerif) {
    for (const double size : {8.25, 9.75, 12.0}) {
        for (const bool bold : {false, true}) {
            const QFont font = DesignFont(size, bold);
            EXPECT_DOUBLE_EQ(font.pointSizeF(), size);
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), "Liberation Sans");
            EXPECT_EQ(info.bold(), bold);
        }
    }
    // 8.25 points x 96 / 72 = 11 pixels.
    EXPECT_EQ(QFontInfo(DesignFont(8.25)).pixelSize(), 11);  // at 96 dpi

    // Acts on the whole application: afterwards the default font is the 8.25 point design font,
    // and a font requested by the old family name resolves to the substitute.
    InstallDesignFonts();
    EXPECT_EQ(QApplication::font(), DesignFont(8.25));
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif")).family(), "Liberation Sans");
}

// Each notice names the game, its version and its licence.
TEST_F(WindowTest, NoticesNameGameVersionAndLicence) {
    for (const Maker& make : kPictureWindows) {
        Open(make());
        SCOPED_TRACE(window_->objectName().toStdString());
        const QString notice = Child<QLabel>("Label1")->text();
        EXPECT_TRUE(notice.contains("The Marvolt Wizard"));
        EXPECT_TRUE(notice.contains(MARVOLT_VERSION));
        EXPECT_TRUE(notice.contains("MIT licence"));
        // Deleted outright and not closed, since both of these windows refuse close(). It has to
        // go before the next Open replaces window_.
        delete window_.data();
    }
}

// How to Play and Scoring go away for good through Play, the close box, or Escape
// whether Play or the window itself has the keyboard.
TEST_F(WindowTest, HelpWindowsCloseThroughPlayCloseBoxAndEscape) {
    enum class Way { Play, CloseBox, EscapeOnPlay, EscapeOnWindow };
    for (const Maker& make : kHelpWindows) {
        for (const Way way : {Way::Play, Way::CloseBox, Way::EscapeOnPlay, Way::EscapeOnWindow}) {
            Open(make());
            // Taken while the window still exists, as its name is lost after closing. "frmHelpKX
            // way 2" means Escape pressed on the Play button.
            SCOPED_TRACE(window_->objectName().toStdString() + " way " + std::to_string(int(way)));
            auto* play = Child<QPushButton>("cmdPlay");
            switch (way) {
            case Way::Play: QTest::mouseClick(play, Qt::LeftButton); break;
            case Way::CloseBox: EXPECT_TRUE(window_->close()); break;
            // The key goes to the button first, so this passes only if Escape gets from a focused
            // child to the window.
            case Way::EscapeOnPlay: QTest::keyClick(play, Qt::Key_Escape); break;
            case Way::EscapeOnWindow: QTest::keyClick(window_.data(), Qt::Key_Escape); break;
            }
            ProcessDeferredDeletes();
            // Null means deleted; a window that had only been hidden would fail here.
            EXPECT_TRUE(window_.isNull());
        }
    }
    // Other keys leave it open.
    Open(kHelpWindows[0]());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Q, Qt::Key_Backspace}) QTest::keyClick(window_.data(), key);
    // Escape counts only when pressed alone; with Shift held it is one more key that leaves the
    // window open.
    QTest::keyClick(window_.data(), Qt::Key_Escape, Qt::ShiftModifier);
    ProcessDeferredDeletes();
    EXPECT_FALSE(window_.isNull());
}

TEST_F(WindowTest, HelpWindowsCarryTheWindowIcon) {
    const QImage expected = WindowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(expected.isNull());
    bool drawn = false;  // a blank icon would match any other blank icon
    for (int y = 0; y < expected.height(); ++y) {
        // One fully opaque pixel is enough to prove that the icon has been drawn.
        for (int x = 0; x < expected.width(); ++x) drawn |= qAlpha(expected.pixel(x, y)) == 255;
    }
    ASSERT_TRUE(drawn);
    for (const Maker& make : kHelpWindows) {
        QWidget* window = Open(make());
        // Compares pixels, so an equal copy of the icon would pass; the next test checks that it
        // is the very same one.
        EXPECT_EQ(window->windowIcon().pixmap(32, 32).toImage(), expected)
            << window->objectName().toStdString();
        delete window;
    }
}

// One icon for the program's life: the window system caches pixmaps by the icon, so an
// icon made anew for each game's main window piled up in the pixmap cache game by game.
TEST_F(WindowTest, EveryWindowOneGameAfterAnotherCarriesTheOneIcon) {
    const qint64 icon = WindowIcon().cacheKey();
    // Copies of one QIcon share a cache key, while an icon built anew gets another. Two calls
    // giving the same key show that WindowIcon() hands out a single icon.
    EXPECT_EQ(WindowIcon().cacheKey(), icon);
    std::vector<Maker> makers = kHelpWindows;
    // Two game windows are needed because an icon rebuilt for each game would show up in a key
    // that differs from the first.
    makers.insert(makers.end(), 2, [] { return new DiceWindow; });  // a game, then the next
    for (const Maker& make : makers) {
        QWidget* window = Open(make());
        EXPECT_EQ(window->windowIcon().cacheKey(), icon) << window->objectName().toStdString();
        delete window;
    }
}

TEST_F(WindowTest, ClosingWindowRefusesCloseBoxAndSignalsItsButtons) {
    auto* exitWindow = Open(new ExitWindow);
    // The spies count from the moment they are made, so they have to exist before the first close
    // attempt or key press.
    QSignalSpy play(exitWindow, &ExitWindow::playRequested);
    QSignalSpy exit(exitWindow, &ExitWindow::exitRequested);

    EXPECT_FALSE(exitWindow->close());
    // Escape changes nothing either, whichever of its controls has the keyboard.
    for (QWidget* target : {static_cast<QWidget*>(exitWindow), Child("cmdPlay"), Child("cmdExit")})
        QTest::keyClick(target, Qt::Key_Escape);
    // If one of the attempts had been accepted, the window would still be alive until this call,
    // and the null check would prove nothing.
    ProcessDeferredDeletes();
    ASSERT_FALSE(window_.isNull());
    EXPECT_TRUE(exitWindow->isVisible());
    EXPECT_EQ(play.count() + exit.count(), 0);

    QTest::mouseClick(Child<QPushButton>("cmdExit"), Qt::LeftButton);
    EXPECT_EQ(exit.count(), 1);
    EXPECT_EQ(play.count(), 0);
    ProcessDeferredDeletes();
    ASSERT_FALSE(window_.isNull());  // the owner ends the program, not the window
    EXPECT_TRUE(exitWindow->isVisible());

    // The new game must be able to come up before the closing window goes.
    bool visibleWhenSignalled = false;
    // Looks at the window during the signal itself. The connection is direct, so the lambda has
    // run by the time mouseClick returns, and hiding the window before signalling would leave the
    // flag false.
    QObject::connect(exitWindow, &ExitWindow::playRequested,
                     [&] { visibleWhenSignalled = exitWindow->isVisible(); });
    QTest::mouseClick(Child<QPushButton>("cmdPlay"), Qt::LeftButton);
    EXPECT_EQ(play.count(), 1);
    EXPECT_TRUE(visibleWhenSignalled);
    ProcessDeferredDeletes();
    // Unlike Exit, Play also closes and deletes the window. The spies outlive it and keep their
    // counts.
    EXPECT_TRUE(window_.isNull());
    EXPECT_EQ(exit.count(), 1);
}

// The pixels where two pictures of a window differ, as the box around them.
QRect Differing(const QImage& a, const QImage& b) {
    // Starts empty and grows by one pixel at a time: differences at (3, 4) and (10, 6) give a box
    // at 3,4 of 8x3, and equal pictures give an empty one. The loop follows the size of a, so b
    // must be at least as large.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// A key pressed shows which of the closing window's buttons has the keyboard, with a ring
// on that button alone; a mouse button pressed hides it, and the window is drawn again
// exactly as a player of the mouse sees it.
TEST_F(WindowTest, TheClosingWindowsFocusedButtonShowsItsRingOnceAKeyIsPressed) {
    auto* exitWindow = Open(new ExitWindow);
    auto* label = Child<QLabel>("Label1");
    // KeyboardFocusShown() takes no window, so a key pressed earlier, even in another test, may
    // have left the ring on. This click turns it off before the first reference picture is taken.
    QTest::mouseClick(label, Qt::LeftButton);
    for (const char* name : {"cmdPlay", "cmdExit"}) {
        SCOPED_TRACE(name);
        QPushButton* button = Child<QPushButton>(name);
        // Focus is given before the reference picture, so the only thing that changes between the
        // two pictures is the key press.
        button->setFocus();
        const QImage mouse = exitWindow->grab().toImage();
        // Shift alone counts as a key press but neither activates the button nor moves the focus.
        QTest::keyClick(button, Qt::Key_Shift);
        EXPECT_TRUE(KeyboardFocusShown());
        const QRect ring = Differing(mouse, exitWindow->grab().toImage());
        EXPECT_FALSE(ring.isEmpty()) << "no focus ring";
        // The button is a direct child of the window, so its geometry and the box of differing
        // pixels share the same coordinates.
        EXPECT_TRUE(button->geometry().contains(ring)) << "the ring is not on the focused button";
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_FALSE(KeyboardFocusShown());
        EXPECT_EQ(exitWindow->grab().toImage(), mouse);
    }
}

// OK, or Escape as OK, ends About; a close request from outside does not.
class AboutAnswerTest : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AboutAnswerTest, AboutIsModalAndOnlyOkOrEscapeClosesIt) {
    const bool escape = GetParam();
    // Open() is not used because exec() shows the dialog itself. The window is still handed to
    // window_ so that TearDown can delete it if the test stops early.
    QPointer<AboutWindow> about = new AboutWindow;
    window_ = about.data();
    bool checked = false;
    // exec() blocks until the dialog ends, so the checks have to be queued beforehand; the
    // dialog's own event loop then runs them while it is open.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(about);
        EXPECT_EQ(QApplication::activeModalWidget(), about.data());
        EXPECT_EQ(about->windowModality(), Qt::ApplicationModal);
        EXPECT_FALSE(about->close());
        EXPECT_TRUE(about->isVisible());
        checked = true;
        if (escape) QTest::keyClick(about.data(), Qt::Key_Escape);
        else QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        // Without this way out, a dialog that ignored the input would keep exec() waiting for
        // ever. Rejected also makes the result check below fail.
        if (about && about->isVisible()) {
            ADD_FAILURE() << "About is still open";
            about->done(QDialog::Rejected);
        }
    });
    // A plain QDialog answers Escape with Rejected, so Accepted in both cases shows that Escape
    // really counts as OK.
    EXPECT_EQ(about->exec(), QDialog::Accepted);
    // Shows that the queued checks ran as far as the answer; had they been skipped or cut short,
    // their expectations would have gone unnoticed.
    EXPECT_TRUE(checked);
    ProcessDeferredDeletes();
    EXPECT_TRUE(about.isNull());
}

INSTANTIATE_TEST_SUITE_P(OkOrEscape, AboutAnswerTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Escape" : "Ok"); });

// The picture box shows the wizard at its own size from its top-left corner;
// the picture's last two columns and last row fall outside the box.
TEST_F(WindowTest, PictureBoxesShowTheWizardUnscaledAndClipped) {
    // Builds the reference with the same painting function on white, the background colour of both
    // windows. The target rectangle is the picture's own size, so nothing is scaled.
    QImage picture(kWizardWidth, kWizardHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        PaintWizard(painter, QRectF(picture.rect()));
    }
    // 169 by 249 is the size of Picture1 in the design table, and the two have to change together.
    // Both sides are converted to RGB32 so that the comparison is about colours and not about
    // image format or alpha.
    const QImage expected = picture.copy(0, 0, 169, 249).convertToFormat(QImage::Format_RGB32);

    for (const Maker& make : kPictureWindows) {
        QWidget* window = Open(make());
        SCOPED_TRACE(window->objectName().toStdString());
        QWidget* box = Child("Picture1");
        ASSERT_NE(box, nullptr);
        const QImage shown = window->grab().toImage().copy(box->geometry()).convertToFormat(
            QImage::Format_RGB32);
        EXPECT_EQ(shown, expected);

        // If the painting function drew nothing, reference and window would both be plain white
        // and still match. Counting pixels of three of the wizard's colours rules that out.
        int magenta = 0, violet = 0, skin = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // qRgb() sets the alpha byte, so it is masked off on both sides. Each comparison
                // then adds 1 or 0 to its counter.
                const QRgb rgb = shown.pixel(x, y) & RGB_MASK;
                magenta += rgb == (qRgb(206, 0, 206) & RGB_MASK);
                violet += rgb == (qRgb(99, 49, 206) & RGB_MASK);
                skin += rgb == (qRgb(255, 206, 156) & RGB_MASK);
            }
        }
        EXPECT_GT(magenta, 200);
        EXPECT_GT(violet, 200);
        EXPECT_GT(skin, 50);
        delete window;
    }
}

}  // namespace
}  // namespace marvolt
