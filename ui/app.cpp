#include "ui/app.h"

#include <QApplication>
#include <QTimer>

#include "ui/windows/about_window.h"
#include "ui/coach/coach_session.h"
#include "ui/dice_window.h"
#include "ui/windows/exit_window.h"
#include "ui/windows/help_window.h"

namespace marvolt {

namespace {

void BringToFront(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

App::App(Seams* world, QObject* parent)
    : QObject(parent), world_(world), analyser_(CoachSession::ShippedAnalyser()) {}

void App::SetCoachAnalyser(Analyser analyser) {
    analyser_ = std::move(analyser);
}

App::~App() {
    coach_.reset();
    // The windows are top-level and would outlive the program's object otherwise.
    for (QWidget* w : std::initializer_list<QWidget*>{main_, help_, score_, exit_}) delete w;
}

void App::Start() { ShowMain(); }

DiceWindow* App::mainWindow() const { return main_; }
HelpWindow* App::howToPlayWindow() const { return help_; }
HelpWindow* App::scoringWindow() const { return score_; }
ExitWindow* App::closingWindow() const { return exit_; }

void App::ShowMain() {
    if (main_) {
        BringToFront(main_);
        return;
    }
    main_ = new DiceWindow(world_);
    connect(main_, &DiceWindow::restartRequested, this, &App::Restart);
    connect(main_, &DiceWindow::exitRequested, this, &App::LeaveGame);
    connect(main_, &DiceWindow::closedByPlayer, this, &App::ShowClosing);
    connect(main_, &DiceWindow::howToPlayRequested, this, &App::ShowHowToPlay);
    connect(main_, &DiceWindow::scoringRequested, this, &App::ShowScoring);
    connect(main_, &DiceWindow::aboutRequested, this, &App::ShowAbout);
    connect(main_, &DiceWindow::coachToggled, this, &App::SetCoach);
    connect(main_, &DiceWindow::warningToggled, this, &App::SetWarning);
    ApplyCoach(*main_);
    BringToFront(main_);
    if (coach_) coach_->Follow(&main_->followed());
}

void App::Restart() {
    // The old window goes with its game; a new one starts a new game.
    if (DiceWindow* old = main_) {
        main_ = nullptr;
        old->Discard();
    }
    ShowMain();
}

void App::LeaveGame() {
    if (DiceWindow* old = main_) {
        main_ = nullptr;
        old->Discard();
    }
    ShowClosing();
}

void App::ShowClosing() {
    main_ = nullptr;  // the main window is closing, or closed already
    if (coach_) coach_->Follow(nullptr);
    if (exit_) {
        BringToFront(exit_);
        return;
    }
    exit_ = new ExitWindow();
    connect(exit_, &ExitWindow::playRequested, this, &App::ShowMain);
    connect(exit_, &ExitWindow::exitRequested, this, &App::exitProgram);
    BringToFront(exit_);
}

void App::SetCoach(bool on) {
    coachOn_ = on;
    // The warning speaks through the coach: it goes off with it.
    if (!on) warnOn_ = false;
    UpdateCoach();
}

void App::SetWarning(bool on) {
    warnOn_ = on;
    // A held move is shown where the player looks, on the board and in the Coach
    // window: the warning turns the coach on.
    if (on) coachOn_ = true;
    UpdateCoach();
}

void App::UpdateCoach() {
    if (coachOn_ && !coach_) {
        coach_ = std::make_unique<CoachSession>(analyser_, &reviews_);
        coach_->SetDocked(coachDocked_);
        // Closing the Coach window turns the coach off.
        connect(coach_.get(), &CoachSession::windowClosed, this, [this] {
            QTimer::singleShot(0, this, [this] { SetCoach(false); });
        });
        coach_->Follow(main_ ? &main_->followed() : nullptr);
    } else if (!coachOn_) {
        coach_.reset();
    }
    if (coach_) coach_->SetWarning(warnOn_);
    if (main_) ApplyCoach(*main_);
}

void App::ApplyCoach(DiceWindow& window) {
    window.SetCoach(coachOn_, warnOn_);
    CoachSession* coach = coach_.get();
    window.SetCoachHints(coachOn_ ? coach : nullptr);
    if (warnOn_ && coach) window.SetMoveGuard([coach](SpotId spot) { return coach->WarningFor(spot); });
    else window.SetMoveGuard(nullptr);
}

void App::ShowHowToPlay() {
    if (!help_) help_ = new HelpWindow(HelpTopic::HowToPlay);
    BringToFront(help_);
}

void App::ShowScoring() {
    if (!score_) score_ = new HelpWindow(HelpTopic::Scoring);
    BringToFront(score_);
}

void App::ShowAbout() {
    // Modal: the game waits until OK closes the window. The window runs from the event
    // loop, so the command itself returns at once: a screen reader that pressed the
    // menu item through AT-SPI gets its reply instead of waiting for OK.
    if (aboutPending_) return;
    aboutPending_ = true;
    QTimer::singleShot(0, this, [this] {
        QPointer<AboutWindow> about = new AboutWindow(main_);
        about->exec();
        delete about.data();
        aboutPending_ = false;
        // The game goes on in the main window: it takes the keys back, which no one else
        // does where no window manager runs, and its menus' access keys need them. Qt is
        // told too: where the window has the keys already, the window system says nothing.
        if (main_) {
            main_->activateWindow();
            QApplication::setActiveWindow(main_);
        }
    });
}

} // namespace marvolt
