#pragma once
// The coach at the table: follows the game of the current main window, analyses each
// position it reaches off the window's thread, and shows what it finds in the Coach
// window: the latest position's choices or throws, the course so far and, at "Game
// over", the review. Positions the player left before their analysis was done are
// analysed afterwards, latest first, so the review has them all; when every position
// is analysed the worker thread ends, and nothing runs until the game moves on.
//
// Protocol: the program makes one session while the coach is on, Follow()s each new
// main window (which forgets the old game), and deletes the session when the coach
// goes off; the Coach window is shown while a main window is followed, and closing
// it tells the program (windowClosed), which turns the coach off.
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

#include "hint/coach.h"
#include "hint/compact_game.h"
#include "hint/marks.h"
#include "hint/search.h"
#include "ui/coach/coach_dock.h"
#include "ui/coach/coach_view.h"
#include "ui/coach/coach_window.h"
#include "ui/coach/followed_game.h"
#include "ui/coach/game_reviews.h"
#include "ui/coach/search_worker.h"

namespace marvolt {

class CoachSession : public QObject {
    Q_OBJECT
public:
    using Analyser = marvolt::Analyser;
    // The game's own: the coach's search, on at most four cores.
    static Analyser ShippedAnalyser();
    // The coach's values of a position as the window shows them; `position` is the ball's spot.
    static CoachView ViewOf(const hint::Hint& hint, SpotId position);

    // The session writes the review of each game it follows into `reviews` (null: a
    // store of its own, gone with the session).
    explicit CoachSession(Analyser analyser, GameReviews* reviews = nullptr, QObject* parent = nullptr);
    ~CoachSession() override;  // closes the Coach window, cancels and joins the worker

    // The game the coach now follows, its main window's (null: none).
    void Follow(FollowedGame* game);
    // The Coach window docked on the main window's side (see coach_dock.h) instead of
    // a window of its own beside it: under a window system that places windows itself.
    void SetDocked(bool docked);
    bool docked() const { return docked_; }
    // Game, Warn before costly moves, which the Coach window says with its limit.
    void SetWarning(bool on);
    // The warning holds a choice the review would mark a mistake or worse: one that
    // costs at least this much against the best, and more than the coach's noise.
    // None while the position is not yet analysed, so the player never waits for the coach.
    static constexpr double kCostlyMove = hint::kMistakeCost;
    std::optional<QString> WarningFor(SpotId spot) const;
    // What the warning says of `spot`, expected to cost `cost` against `best`.
    static QString CostlyMoveSaid(SpotId spot, double cost, SpotId best);
    // Game, Hint with the coach on: the coach's own analysis of the position the game
    // is in, given by hintFound() as soon as the coach has it (at once when it has it
    // already), so the hint never searches a second time; the player's next action
    // drops it (DropHint), as it drops any hint.
    void AskHint();
    void DropHint() { hintWanted_ = false; }
    // The ranking line said after the latest roll (for the screen reader).
    const QString& lastSaid() const { return lastSaid_; }
    FollowedGame* following() const { return main_; }
    CoachWindow* window() const { return window_; }
    // What the Coach window shows now.
    CoachView View() const;
    // The positions of the followed game the coach holds, in play order, the latest last.
    std::vector<hint::CompactGame> positions() const;
    // An analysis is running.
    bool Busy() const { return worker_.Busy(); }
    // Every position of the game so far is analysed: nothing runs until the game moves.
    bool Idle() const { return !running_ && !NextToAnalyse(); }

Q_SIGNALS:
    // An analysis arrived and the window shows it.
    void analysed();
    // The player closed the Coach window.
    void windowClosed();
    // The analysis AskHint() asked for.
    void hintFound(const marvolt::hint::Hint& hint);

private:
    struct Position {
        // The record's events before it: it is where the events from there on to the
        // next position's were played.
        std::size_t event = 0;
        hint::CompactGame compact;
        std::optional<hint::Hint> search;   // the coach's search of it, once made
        std::optional<CoachView> analysis;  // and what the window shows of it
    };
    void Observe();
    void StartNext();
    void Arrived(const std::optional<hint::Hint>& search);
    void Refresh();
    void ShowWindow();
    void OfferHint();
    std::optional<std::size_t> NextToAnalyse() const;
    // A choice after a roll whose throws the coach searched takes that search's answer
    // to the throw, so the list shows what the map showed; false where there is none.
    bool HandOn(std::size_t index);
    void SayRanking(std::size_t index);
    // The position the record's event `event` was played in; null before the coach came on.
    const Position* PlayedIn(std::size_t event) const;
    // The game's path as the engine reviews it from the searches made here, and the
    // value of the position reached.
    struct Path {
        hint::GameReview review;
        std::optional<double> value;
    };
    Path TracePath() const;
    CoachReview Review(const Path& path) const;

    Analyser analyser_;
    GameReviews ownReviews_;
    GameReviews* reviews_;
    QPointer<FollowedGame> main_;
    QPointer<CoachWindow> window_;
    std::vector<Position> positions_;  // the game's positions in play order
    SearchWorker worker_;
    std::optional<std::size_t> running_;  // the position being analysed
    std::vector<QMetaObject::Connection> connections_;
    bool closing_ = false;
    bool warning_ = false;
    bool hintWanted_ = false;
    bool docked_ = WindowsPlacedByTheSystem();
    QString lastSaid_;
};

} // namespace marvolt
