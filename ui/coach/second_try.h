#pragma once
// A second try at a decision of the review: its position on a board as large as the
// main window's, painted by the board's own painting, with the dice as they fell, the
// compass and the offered spots marked. The player chooses as in the game, by a click
// or a key (a direction key, a start circle's digit, Enter on the focused spot); a spot
// the position does not offer beeps and says why, as the game does. The coach then says
// how the choice compares with the best and with the choice made in the game, and
// rings the choice and the best. The verdict is read from the search the review holds
// for the position, so it is there at once; the main window and its game are untouched.
#include <QWidget>

#include <memory>

#include "game/game.h"
#include "ui/coach/coach_view.h"

class QLabel;

namespace marvolt {

class BoardCanvas;

class SecondTry : public QWidget {
    Q_OBJECT
public:
    explicit SecondTry(QWidget* parent = nullptr);
    ~SecondTry() override;

    // A new try at `decision`: nothing chosen yet.
    void Start(const ReviewedChoice& decision);
    const ReviewedChoice& decision() const { return decision_; }
    // The player's choice; false (and a beep) for a spot the position does not offer.
    bool Choose(SpotId spot);
    SpotId chosen() const { return chosen_; }
    // What the coach says of the choice; empty before one.
    QString Verdict() const;
    // What the page says as it opens: the roll, the dice and the offered spots.
    QString Opening() const;
    BoardCanvas* board() const { return canvas_; }
    // The part of the main window's painting the try shows, in its logical pixels.
    static QRect Shown();

Q_SIGNALS:
    // Something a sighted player sees change, for a screen reader to say.
    void said(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList VerdictLines() const;
    void ShowVerdict();

    ReviewedChoice decision_;
    SystemSeams seams_;
    std::unique_ptr<Game> game_;
    QWidget* frame_ = nullptr;   // the board, the compass and the dice, cut from the window
    BoardCanvas* canvas_ = nullptr;
    QWidget* rings_ = nullptr;   // the choice's and the best's rings, over the board
    QLabel* title_ = nullptr;
    QLabel* verdict_ = nullptr;
    SpotId chosen_ = kNoSpot;
};

} // namespace marvolt
