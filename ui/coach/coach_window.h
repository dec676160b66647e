#pragma once
// The Coach window: modeless, beside the main window, showing what the coach makes of
// the game in play. At a choice the choices ranked, each with its spot, direction,
// key, expected final score and cost against the best; before a roll the expected
// final score from here and the map of the 36 throws; throughout the graph of the
// game's course; at "Game over" the review, whose decisions show their position on a
// small board. A line above it all carries what the player should know now: why a
// click was refused, or what a held move would cost.
//
// It shows a CoachView and nothing else; who fills the view decides when.
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

#include "ui/coach/coach_view.h"

class QLabel;
class QShortcut;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace marvolt {

class CourseGraph;
class ReviewPanel;
class ThrowLegend;
class ThrowMap;

// Where a window goes beside the main window (frame `main`, its board `board`, both on
// the screen) inside the screen's free area `free`, as frame rectangles: to the right or
// the left of the main window, `gap` away, as wide as `wide` where there is room and
// down to `narrow` where there is less, moved into the free area where even that is
// too wide. Of those places the one that covers the least of the board wins, then the
// least of the main window, then the widest, then the right before the left.
QRect CoachPlace(const QRect& free, const QRect& main, const QRect& board, QSize wide, QSize narrow, int gap = 8);

class CoachWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window; it deletes itself when closed.
    explicit CoachWindow(QWidget* parent = nullptr);

    void ShowView(const CoachView& view);
    const CoachView& view() const { return view_; }
    // The line above the rest: a refusal's reason, a warning; empty hides it.
    void ShowNote(const QString& note);
    // The move the warning holds (kNoSpot: none): its row of the choices is marked in
    // the held ring's colour, in place of the best's highlight.
    void ShowHeld(SpotId spot);
    SpotId held() const { return held_; }
    static QColor HeldRowColour();
    // Game, Warn before costly moves: on with the cost from which a move is held, said
    // beside the graph's legend; off (nullopt) says nothing.
    void ShowWarning(std::optional<double> limit);
    // Beside `main` on its screen, inside the screen's free area, where it covers
    // the least of main's board (see CoachPlace).
    void PlaceBeside(const QWidget& main);
    // The size the window opens at, and the narrowest it can be with everything in it.
    QSize WideSize() const { return wide_; }
    QSize NarrowSize() const;

    // The first line of what the window shows: the ranking at a choice, the expected
    // final score before a roll, the summary at the review. A screen reader says it.
    QString Headline() const;

    // The game's keys that the window does not use itself: the start circles' digits
    // (and the keypad's, with Num Lock on), Enter and Space away from its buttons, H, C
    // and F1. Pressed here they act on the game as in the main window (gameKey). A
    // control of the window that answers one of them itself takes it by accepting
    // its ShortcutOverride, as Qt's text fields do.
    static QList<QKeySequence> GameKeys();
    // What the window says while it has the keys: how to give them back.
    static QString KeysNote();

Q_SIGNALS:
    // Escape: the player is done looking and goes back to the game. The window stays
    // open, as a tool window does; the coach goes off only by its item or the close box.
    void leave();
    // Something the player sees change here that a screen reader should say: what a
    // second try opens with, and its verdict.
    void said(const QString& text);
    // One of GameKeys(), pressed in this window, for the game.
    void gameKey(const QKeySequence& key);
    // The window took the keys from the game (it became the active window).
    void keysTaken();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowChoices();
    void MarkHeld();
    void FitChoices();
    bool choicesNarrow() const;
    void ShowThrows();
    // The reviews of the run's games, while the game in play goes on behind them.
    void LookAtReviews();
    void BackToTheGame();
    // Decision `decision` of the game in play (its index in its review), in the review.
    void OpenDecision(std::size_t decision);
    void PassOn(const QKeySequence& key);
    // Says (or stops saying) how to give the keys back, as the window takes them.
    void ShowKeysTaken(bool taken);

    CoachView view_;
    QLabel* headline_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* keys_ = nullptr;  // KeysNote(), while the window has the keys
    std::vector<QShortcut*> shortcuts_;  // GameKeys()'s
    QPointer<QWidget> keysFrom_;  // docked: the main window's control that had the keys
    QLabel* warning_ = nullptr;
    SpotId held_ = kNoSpot;
    QStackedWidget* pages_ = nullptr;
    QTreeWidget* choices_ = nullptr;
    ThrowMap* throws_ = nullptr;
    ThrowLegend* legend_ = nullptr;
    QLabel* againstNow_ = nullptr;  // what the map's colours say
    QLabel* noMove_ = nullptr;
    ReviewPanel* reviews_ = nullptr;
    QPushButton* reviewsButton_ = nullptr;
    bool looking_ = false;  // the player looks at the reviews, not at the game in play
    CourseGraph* graph_ = nullptr;
    std::vector<QWidget*> course_;  // the graph and its legend
    QSize wide_;
};

} // namespace marvolt
