#pragma once
// The game the coach follows, as its main window plays it: the state, the record of
// the inputs, whether the dice are rolling, and the window itself, beside which the
// Coach window stands and through which the coach speaks. The main window keeps one
// and passes on each change it shows; the coach reads nothing else of it.
#include <QObject>
#include <QString>

class QWidget;

namespace marvolt {

class Game;
struct GameRecord;

class FollowedGame : public QObject {
    Q_OBJECT
public:
    // All three belong to `window`, which deletes this before them.
    FollowedGame(QWidget& window, const Game& game, const GameRecord& record, const bool& rolling)
        : window_(window), game_(game), record_(record), rolling_(rolling) {}

    QWidget& window() const { return window_; }
    const Game& game() const { return game_; }
    const GameRecord& record() const { return record_; }
    bool rolling() const { return rolling_; }

Q_SIGNALS:
    void rendered();                      // the window shows the game's state after an action
    void refused(const QString& reason);  // a click, key or Enter the game turned down, and why
    void warned(const QString& warning);  // a move is held, and why; empty: it was let go

private:
    QWidget& window_;
    const Game& game_;
    const GameRecord& record_;
    const bool& rolling_;
};

} // namespace marvolt
