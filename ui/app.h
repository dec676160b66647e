#pragma once
// The program's lifecycle: which window opens when, and how the program ends.
//
// Each window exists at most once: showing an open one brings it to the front,
// showing a closed one creates it anew. A game lives as long as its main window:
// Restart and Yes discard the main window and open a new one; Exit, No and the
// main window's close box lead to the closing window, whose Play opens a new main
// window and whose Exit ends the program. How to Play and Scoring live beside all
// this until their own Play or close box, or the end of the program.
#include <QObject>
#include <QPointer>

namespace marvolt {

class Seams;
class DiceWindow;
class HelpWindow;
class ExitWindow;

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

    Seams* world_;
    QPointer<DiceWindow> main_;
    QPointer<HelpWindow> help_;
    QPointer<HelpWindow> score_;
    QPointer<ExitWindow> exit_;
    bool aboutPending_ = false;  // About is open, or about to open
};

} // namespace marvolt
