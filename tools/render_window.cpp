// Renders the main window to a PNG with no display, after the first N steps of a
// scripted game (forced dice), or one of the small windows, for the README and
// for looking at the windows. They speak the desktop's language (LANGUAGE, LANG).
//
//   render-window OUT.png [STEPS]      (QT_SCALE_FACTOR=2 renders at 200 %)
//   render-window OUT.png howto|scoring|about|closing
//   render-window OUT.png coach STEPS [roll] [narrow] [try [SPOT]] [games N]
// The last draws the main window with the coach on and the Coach window beside it,
// after STEPS steps and, with "roll", the next step's roll: a choice. After all the
// steps it shows the review. It waits for the coach's analyses, which take seconds.
// With "narrow" the Coach window has its narrowest form, the one it takes beside the
// main window on a screen too small for its usual width. With "try" the review opens
// a second try at the game's costliest mistake, and with SPOT (a spot's name, "Dot23")
// chooses that spot there. With "games N" the game of the STEPS steps is followed by
// a new one of N steps, and the Coach window lists the two. The coach searches as it
// ships but without its deadline, so a busy machine draws the same values.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/windows/about_window.h"
#include "hint/search.h"
#include "ui/coach/coach_session.h"
#include "ui/coach/review_panel.h"
#include "ui/coach/second_try.h"
#include "ui/dice_window.h"
#include "ui/windows/exit_window.h"
#include "ui/board/fonts.h"
#include "ui/windows/help_window.h"
#include "ui/language.h"

namespace {

// Dice served exactly as the script says; the clock moves only when the game sleeps.
class ScriptedDice : public marvolt::Seams {
public:
    void Next(int die1, int die2) { faces_[0] = die1; faces_[1] = die2; frame_ = 0; }
    float NextRandom() override {
        const int face = faces_[frame_++ < 8 ? 0 : 1];
        return (static_cast<float>(face) - 0.5f) / 6.0f;
    }
    void ReseedFromClock() override {}
    double SecondsSinceMidnight() override { return now_; }
    void Sleep(double seconds) override { now_ += seconds; }
    void Beep() override {}
    void Changed() override {}

private:
    int faces_[2] = {5, 5};
    int frame_ = 0;
    double now_ = 0;
};

struct Step {
    int die1, die2;
    const char* spot;  // the spot clicked after the roll; nullptr: roll only
};

// The yellow ball zigzags through 100TL, 300TL and 500ML into Bottom1; the blue
// ball starts on Top5 and works down the right-hand side into Bottom4, the end.
const Step kScript[] = {
    {3, 5, "Top3"}, {4, 1, "100TL3"}, {3, 2, "100TL5"}, {3, 1, "Dot5"}, {4, 2, "300TL1"},
    {5, 1, "300TL2"}, {4, 3, "300TL3"}, {2, 1, "Dot19"}, {4, 5, "Dot23"}, {5, 6, "Dot28"},
    {3, 2, "500ML1"}, {4, 2, "500ML2"}, {5, 3, "Dot40"}, {4, 4, "200BL2"}, {3, 1, "Dot47"},
    {5, 1, "Bottom1"},
    {5, 2, "Top5"}, {4, 2, "Dot1"}, {5, 3, "Dot4"}, {4, 1, "400TR3"}, {3, 2, "400TR2"},
    {5, 1, "Dot13"}, {4, 3, "Dot18"}, {3, 2, "100MC1"}, {4, 1, "100MC2"}, {5, 3, "100MC4"},
    {4, 1, "100MC5"}, {4, 5, "100MC6"}, {4, 2, "Dot43"}, {3, 2, "Dot45"},
    {4, 1, "Dot50"}, {3, 1, "Bottom4"},
};

// One of the small windows by the name given for it; null for any other name.
QWidget* SmallWindow(const QString& name) {
    if (name == QLatin1String("howto")) return new marvolt::HelpWindow(marvolt::HelpTopic::HowToPlay);
    if (name == QLatin1String("scoring")) return new marvolt::HelpWindow(marvolt::HelpTopic::Scoring);
    if (name == QLatin1String("about")) return new marvolt::AboutWindow;
    if (name == QLatin1String("closing")) return new marvolt::ExitWindow;
    return nullptr;
}

int SaveImage(const QImage& image, const char* path) {
    if (!image.save(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "could not write %s\n", path);
        return 1;
    }
    return 0;
}

int Save(QWidget& window, const char* path) {
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    if (!image.save(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "could not write %s\n", path);
        return 1;
    }
    return 0;
}

// The shipped search's rollouts and threads with no deadline: the same values every run.
marvolt::CoachSession::Analyser CountedAnalyser() {
    return [](const marvolt::hint::CompactGame& game, const std::atomic<bool>& cancel) {
        marvolt::hint::Budget budget = marvolt::hint::ShippedBudget(4);
        budget.time = std::chrono::nanoseconds(0);
        std::optional<marvolt::hint::Hint> hint = marvolt::hint::Search(game, budget, &cancel);
        if (hint && hint->cancelled) hint.reset();
        return hint;
    };
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [STEPS | howto | scoring | about | closing]\n", argv[0]);
        return 2;
    }
    marvolt::InstallDesignFonts();
    marvolt::UseDesktopLanguage();
    if (argc > 2) {
        if (QWidget* small = SmallWindow(QString::fromLocal8Bit(argv[2]))) {
            small->show();
            const int status = Save(*small, argv[1]);
            delete small;
            return status;
        }
    }
    const bool coach = argc > 3 && QLatin1String(argv[2]) == QLatin1String("coach");
    const int steps = coach ? std::atoi(argv[3]) : argc > 2 ? std::atoi(argv[2]) : 0;
    bool roll = false, narrow = false, secondTry = false;
    const char* tried = nullptr;
    int games = -1;
    for (int i = 4; coach && i < argc; ++i) {
        roll |= QLatin1String(argv[i]) == QLatin1String("roll");
        narrow |= QLatin1String(argv[i]) == QLatin1String("narrow");
        if (QLatin1String(argv[i]) == QLatin1String("try")) {
            secondTry = true;
            if (i + 1 < argc && marvolt::Board::Get().FindSpot(argv[i + 1]) != marvolt::kNoSpot) tried = argv[++i];
        }
        if (QLatin1String(argv[i]) == QLatin1String("games") && i + 1 < argc) games = std::atoi(argv[++i]);
    }

    ScriptedDice dice;
    auto first = std::make_unique<marvolt::DiceWindow>(&dice);
    marvolt::DiceWindow* shown = first.get();
    shown->show();
    std::unique_ptr<marvolt::CoachSession> session;
    if (coach) {
        session = std::make_unique<marvolt::CoachSession>(CountedAnalyser());
        shown->SetCoach(true, false);
        session->Follow(&shown->followed());
    }
    const auto play = [&](marvolt::DiceWindow& window, int steps) {
        for (int i = 0; i < steps && i < int(std::size(kScript)); ++i) {
            dice.Next(kScript[i].die1, kScript[i].die2);
            window.Roll();
            if (kScript[i].spot) window.ClickSpot(marvolt::Board::Get().FindSpot(kScript[i].spot));
            if (window.game().state().strPosition != kScript[i].spot && window.game().state().strPosition != "BlueBall")
                std::fprintf(stderr, "step %d: the ball did not reach %s\n", i, kScript[i].spot);
        }
    };
    // Every position analysed, the latest shown.
    const auto settle = [&] {
        QElapsedTimer waited;
        waited.start();
        while (!session->Idle() || session->View().stage == marvolt::CoachView::Stage::Waiting) {
            if (waited.elapsed() > 600000) {
                std::fprintf(stderr, "the coach took too long\n");
                return false;
            }
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    };
    play(*shown, steps);
    if (!session) return Save(*shown, argv[1]);
    std::unique_ptr<marvolt::DiceWindow> second;
    if (games >= 0) {
        if (!settle()) return 1;
        second = std::make_unique<marvolt::DiceWindow>(&dice);
        shown = second.get();
        shown->SetCoach(true, false);
        shown->show();
        first->hide();
        session->Follow(&shown->followed());
        play(*shown, games);
    }
    marvolt::DiceWindow& window = *shown;
    if (roll && steps < int(std::size(kScript))) {
        dice.Next(kScript[steps].die1, kScript[steps].die2);
        window.Roll();
    }
    if (!settle()) return 1;
    if (games >= 0) session->window()->findChild<QPushButton*>("cmdGameReviews")->click();
    if (secondTry) {
        auto* panel = session->window()->findChild<marvolt::ReviewPanel*>();
        if (!panel->NextMistake()) {
            std::fprintf(stderr, "the game has no mistake to try again\n");
            return 1;
        }
        if (tried && !panel->secondTry()->Choose(marvolt::Board::Get().FindSpot(tried))) {
            std::fprintf(stderr, "%s is not offered there\n", tried);
            return 1;
        }
    }
    // The window as it opens beside the main window on a large screen, or its narrow
    // form; with a second try, as the try made it.
    if (!secondTry) session->window()->resize(narrow ? session->window()->NarrowSize() : session->window()->WideSize());
    // The window system answers the resize in its own time; the layout follows it.
    for (QElapsedTimer settle; !settle.isValid() || settle.elapsed() < 200;) {
        if (!settle.isValid()) settle.start();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const QImage main = window.grab().toImage(), beside = session->window()->grab().toImage();
    QImage both(main.width() + 8 * main.devicePixelRatio() + beside.width(), std::max(main.height(), beside.height()),
                QImage::Format_RGB32);
    both.setDevicePixelRatio(main.devicePixelRatio());
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(QPointF(0, 0), main);
    painter.drawImage(QPointF(main.width() / main.devicePixelRatio() + 8, 0), beside);
    painter.end();
    return SaveImage(both, argv[1]);
}
