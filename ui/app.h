#pragma once
// The program's lifecycle: which window opens when, and how the program ends.
//
// Each window exists at most once: showing an open one brings it to the front,
// showing a closed one creates it anew. A game lives as long as its main window:
// Restart and Yes discard the main window and open a new one; Exit, No and the
// main window's close box lead to the closing window, whose Play opens a new main
// window and whose Exit ends the program. How to Play and Scoring live beside all
// this until their own Play or close box, or the end of the program. Game, Coach is
// the program's too: once on it stays on across new games, and the Coach window
// follows whichever main window is open. Game, Warn before costly moves works through
// the coach: turning it on turns the coach on, and the coach going off takes it along.
#include <QObject>
#include <QPointer>

#include <memory>

#include "ui/coach/coach_dock.h"
#include "ui/coach/game_reviews.h"
#include "ui/coach/search_worker.h"

namespace marvolt {

class Seams;
class DiceWindow;
class HelpWindow;
class ExitWindow;
class CoachSession;

class App : public QObject {
    Q_OBJECT
public:
    // `world` is handed to every main window (null: the real dice, clock and bell).
    explicit App(Seams* world = nullptr, QObject* parent = nullptr);
    ~App() override;

    // Program start: the main window with a new game.
    void Start();

    DiceWindow* mainWindow() const;
    HelpWindow* howToPlayWindow() const;
    HelpWindow* scoringWindow() const;
    ExitWindow* closingWindow() const;
    // The coach while Game, Coach is on (null when it is off).
    CoachSession* coach() const { return coach_.get(); }
    // Game, Coach and Game, Warn before costly moves, as the program has them now.
    bool coachOn() const { return coachOn_; }
    bool warningOn() const { return warnOn_; }
    // The Coach window docked on the main window's side from the next time the coach
    // goes on; by default where the window system places windows itself.
    void SetCoachDocked(bool docked) { coachDocked_ = docked; }
    // How the coach analyses a position from now on (tests give a quick one).
    void SetCoachAnalyser(Analyser analyser);

Q_SIGNALS:
    // Exit in the closing window: the program is to end now, with status 0.
    void exitProgram();

private:
    void ShowMain();
    void Restart();
    void LeaveGame();
    void ShowClosing();
    void ShowHowToPlay();
    void ShowScoring();
    void ShowAbout();
    void SetCoach(bool on);
    void SetWarning(bool on);
    void UpdateCoach();
    void ApplyCoach(DiceWindow& window);

    Seams* world_;
    QPointer<DiceWindow> main_;
    QPointer<HelpWindow> help_;
    QPointer<HelpWindow> score_;
    QPointer<ExitWindow> exit_;
    bool aboutPending_ = false;  // About is open, or about to open
    // Game, Coach and its warning: off at the start, kept for the program's run.
    bool coachOn_ = false;
    bool warnOn_ = false;
    bool coachDocked_ = WindowsPlacedByTheSystem();
    // The reviews of the run's games, kept while the coach goes off and on.
    GameReviews reviews_;
    std::unique_ptr<CoachSession> coach_;
    Analyser analyser_;
};

} // namespace marvolt
