#pragma once
// The game the coach follows, as its main window plays it: the state, the record of
// the inputs, whether the dice are rolling, and the window itself, beside which the
// Coach window stands and through which the coach speaks. The main window keeps one
// and passes on each change it shows; the coach reads nothing else of it, and hands
// back only the game's keys pressed in the Coach window.
#include <QKeySequence>
#include <QObject>
#include <QString>

#include "game/board.h"

class QMainWindow;

namespace marvolt {

class Game;
struct GameRecord;

class FollowedGame : public QObject {
    Q_OBJECT
public:
    // All three belong to `window`, which deletes this before them.
    FollowedGame(QMainWindow& window, const Game& game, const GameRecord& record, const bool& rolling)
        : window_(window), game_(game), record_(record), rolling_(rolling) {}

    QMainWindow& window() const { return window_; }
    const Game& game() const { return game_; }
    const GameRecord& record() const { return record_; }
    bool rolling() const { return rolling_; }
    // A key of the game pressed in another of the program's windows: the main window
    // acts on it as if pressed there.
    void GiveKey(const QKeySequence& key) { Q_EMIT keyGiven(key); }

Q_SIGNALS:
    void rendered();                      // the window shows the game's state after an action
    void refused(const QString& reason);  // a click, key or Enter the game turned down, and why
    // The move to `held` is held, and why; empty and kNoSpot: it was let go.
    void warned(const QString& warning, SpotId held);
    void keyGiven(const QKeySequence& key);  // GiveKey's key, for the main window

private:
    QMainWindow& window_;
    const Game& game_;
    const GameRecord& record_;
    const bool& rolling_;
};

} // namespace marvolt
