#pragma once
// The reviews in the Coach window: a game's review (its decisions by mark, the
// costliest first, each shown on a small board), a second try at any of them, and
// the list of the program run's games, each of whose reviews opens again. It shows
// the reviews it is handed and keeps the player's place among them: which game,
// which decision, whether a second try is open.
#include <QStackedWidget>

#include <optional>
#include <vector>

#include "ui/coach/coach_view.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTreeWidget;

namespace marvolt {

class ReviewBoard;
class SecondTry;

class ReviewPanel : public QStackedWidget {
    Q_OBJECT
public:
    explicit ReviewPanel(QWidget* parent = nullptr);

    // The run's games, in play order, only the last of which changes from one call to
    // the next; a game shown stays shown with its new review.
    void SetGames(std::vector<CoachReview> games);
    const std::vector<CoachReview>& games() const { return games_; }
    // Game `game`'s review (its index in games()), the costliest decision chosen.
    void ShowGame(std::size_t game);
    // The decision `decision` (its index in the review's decisions) of the game shown.
    void ShowDecision(std::size_t decision);
    // A second try at the decision shown.
    void TryAgain();
    // A second try at the next mistake of the game shown, costliest first, after the
    // one tried or shown; false when there is none.
    bool NextMistake();
    void ShowGameList();
    // From a second try back to its review, the decision tried chosen.
    void BackToReview();
    // Whether the game in play is being followed (the panel then offers the way back).
    void SetBackOffered(bool offered);

    std::optional<std::size_t> shownGame() const { return game_; }
    const CoachReview* review() const { return game_ ? &games_[*game_] : nullptr; }
    // The decisions of the review shown, as the list orders them: costliest first.
    const std::vector<std::size_t>& order() const { return order_; }
    SecondTry* secondTry() const { return try_; }
    bool trying() const;
    // How much more room the second try needs than its page has now (none: 0 x 0).
    QSize TryShortfall() const;

Q_SIGNALS:
    // Back to what the game in play shows.
    void back();
    // Something a sighted player sees change, for a screen reader to say.
    void said(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The review of the game shown; `keepChosen`, the decision chosen stays so.
    void FillReview(bool keepChosen = false);
    void FillGames();
    void WrapMarks();
    void ShowRow(int row);
    std::vector<std::size_t> Mistakes() const;

    std::vector<CoachReview> games_;
    std::optional<std::size_t> game_;
    std::vector<std::size_t> order_;  // the list's rows, as indices of the review's decisions
    std::vector<int> shownRolls_;     // the rolls of the list's rows' decisions
    bool stale_ = false;  // the game shown has decisions the list has not: a try was open
    QWidget* reviewPage_ = nullptr;
    QLabel* marks_ = nullptr;
    QLabel* skill_ = nullptr;
    QListWidget* decisions_ = nullptr;
    ReviewBoard* board_ = nullptr;
    QPushButton* tryAgain_ = nullptr;
    QPushButton* nextMistake_ = nullptr;
    QPushButton* reviewBack_ = nullptr;
    QScrollArea* tryPage_ = nullptr;
    SecondTry* try_ = nullptr;
    QPushButton* tryNext_ = nullptr;
    QPushButton* tryBack_ = nullptr;
    QWidget* gamesPage_ = nullptr;
    QTreeWidget* gameList_ = nullptr;
    QPushButton* gamesBack_ = nullptr;
};

} // namespace marvolt
