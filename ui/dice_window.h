#pragma once
// frmDice, the main window: it owns one game, renders its state and forwards the
// player's clicks to it. A new game is a new window.
//
// The window asks for nothing itself: its menu commands, Yes, No and its close box
// are signals that the program's lifecycle answers (ui/app.h).
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "game/game.h"
#include "game/record.h"
#include "hint/search.h"
#include "ui/held_move.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace marvolt {

class BoardCanvas;
class FollowedGame;
class CoachSession;
class SearchWorker;
class WindowSeams;

class DiceWindow : public QMainWindow {
    Q_OBJECT
public:
    // `world` supplies dice, clock, sleep and beep (tests pass forced ones); null means
    // the real clock and dice and the desktop's bell. It must outlive the window.
    explicit DiceWindow(Seams* world = nullptr, QWidget* parent = nullptr);
    ~DiceWindow() override;

    const Game& game() const { return *game_; }
    Game& game() { return *game_; }
    // The game's inputs so far and what each did.
    const GameRecord& record() const { return record_; }
    bool rolling() const { return rolling_; }
    // The game as the coach follows it: these three, and each change the window shows.
    FollowedGame& followed() const { return *followed_; }

    // Closes the window and its game for Restart, Yes, Exit and No (no closedByPlayer).
    void Discard();

    // Renders the game's state into the widgets and repaints the board.
    void Render();

    // A key pressed in another of the program's windows for this one (the Coach
    // window's): it acts as if pressed here, a menu command's shortcut included.
    void TakeKey(const QKeySequence& key);

    // The player's actions, as the Roll button and the click targets deliver them.
    void Roll();
    void ClickSpot(SpotId spot);

    // Game, Hint (key H): searches the position off the event thread and shows the
    // best choice and the expected scores when it is found, unless the player acted
    // first. Beeps where there is nothing to choose or roll for. With the coach on it
    // shows the coach's own analysis of the position (SetCoachHints), searching nothing.
    void AskHint();
    const SearchWorker& hintSearch() const { return *hintSearch_; }
    // The coach whose analyses the hint shows from now on; null: the hint searches.
    void SetCoachHints(CoachSession* coach);
    // The budget of every later hint; tests set one that a test can outlast.
    void SetHintBudget(const hint::Budget& budget) { hintBudget_ = budget; }
    // The hint shown, until the player's next action.
    const std::optional<hint::Hint>& hint() const { return hint_; }
    // What the last hint said to a screen reader.
    const QString& hintSpeech() const { return hintSpeech_; }

    // Game, Coach (key C) and Game, Warn before costly moves, as the program has them;
    // setting them tells no one.
    void SetCoach(bool on, bool warn);
    // Game, Warn before costly moves: what to say instead of making a move, for a move
    // to be held; none lets it go ahead. The same click or key again makes a held move,
    // anything else lets it go. Null: every move goes ahead.
    using MoveGuard = HeldMove::Guard;
    void SetMoveGuard(MoveGuard guard) { held_.SetGuard(std::move(guard)); }
    SpotId heldMove() const { return held_.spot(); }

Q_SIGNALS:
    void restartRequested();     // Game, Restart and Yes
    void exitRequested();        // Game, Exit and No
    void closedByPlayer();       // the close box: the window is closing
    void howToPlayRequested();
    void scoringRequested();
    void aboutRequested();
    void coachToggled(bool on);   // Game, Coach, turned by the player
    void warningToggled(bool on); // Game, Warn before costly moves, turned by the player
    void rendered();              // the window shows the game's state after an action
    void refused(const QString& reason);  // a click, key or Enter the game turned down, and why
    void chose(SpotId spot);      // a click or key the game took: a start or a move
    void warned(const QString& warning);  // a move is held, and why; empty: it was let go

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildLeftHalf(QWidget* client);
    void PaintFrame();
    void PlaceFocus();
    bool HandleKey(QKeyEvent& key);
    void ShowHint(const hint::Hint& hint);
    void DropHint();
    void Refuse(const QString& reason);  // says why, and tells the program
    void LetHeldMoveGo() { held_.LetGo(); }
    void MoveLetGo();  // the held move was let go: the board and the coach hear it

    std::unique_ptr<WindowSeams> seams_;
    std::unique_ptr<Game> game_;
    FollowedGame* followed_ = nullptr;
    BoardCanvas* board_ = nullptr;
    QPushButton* cmdRoll_ = nullptr;
    QWidget* pctDie_ = nullptr;
    QWidget* pctDie2_ = nullptr;
    QWidget* pctWiz_ = nullptr;
    QLineEdit* txtScore_ = nullptr;
    QLabel* lblInstructions_ = nullptr;
    QLabel* lblEnd_ = nullptr;
    QLabel* lblAgain_ = nullptr;
    QPushButton* cmdYes_ = nullptr;
    QPushButton* cmdNo_ = nullptr;
    QAction* coach_ = nullptr;
    QAction* warn_ = nullptr;
    HeldMove held_{[this] { MoveLetGo(); }};
    SearchWorker* hintSearch_ = nullptr;
    QPointer<CoachSession> coachHints_;
    QMetaObject::Connection coachHintsLink_;
    hint::Budget hintBudget_;
    std::optional<hint::Hint> hint_;
    QString hintSpeech_;
    bool rolling_ = false;
    bool closeAfterRoll_ = false;
    bool closingForGood_ = false;
    bool compassPainted_ = false;
    GameRecord record_;  // every roll and click of the game, with what it did
};

} // namespace marvolt
