/*
 * Builds three stacked pages (a game's review, a second try, the run's games) and moves the player
 * between them. SetGames() replaces the data, FillReview() and FillGames() rebuild the lists from
 * it, and ShowRow() puts the chosen row's position on the small board. A list row is not a
 * decision's index: order_ translates one into the other, and must be rebuilt together with the
 * list. Decisions are found again by their roll or by equality, since a new set of games replaces
 * the old objects. While a try is open the review is not refilled but marked stale, and
 * BackToReview() catches up.
 */
#include "ui/coach/review_panel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/board/board_canvas.h"
#include "ui/coach/hint_marks.h"
#include "ui/coach/review_board.h"
#include "ui/coach/review_words.h"
#include "ui/coach/second_try.h"

namespace marvolt {

namespace {

// The circle is inset by one pixel in its pixmap, so that its smoothed edge is not cut off.
QIcon MarkIcon(ReviewMark mark) {
    QPixmap dot(12, 12);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(MarkColour(mark));
    painter.drawEllipse(QRectF(1, 1, 10, 10));
    return QIcon(dot);
}

// The label has no parent yet: the layout it is added to gives it one. The colour goes into
// WindowText, the palette role a QLabel writes its text in.
QLabel* Coloured(const QString& text, const QColor& colour) {
    auto* label = new QLabel(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

// Zero and above get a plus. A negative value is negated before it is formatted, so that the only
// sign is the true minus (U+2212) put in front: -3 becomes that minus followed by FormatScore(3).
QString Signed(double value) {
    return value >= 0 ? QStringLiteral("+") + FormatScore(value) : QChar(0x2212) + FormatScore(-value);
}

} // namespace

ReviewPanel::ReviewPanel(QWidget* parent) : QStackedWidget(parent) {
    setObjectName("stkReview");

    // A game's review.
    reviewPage_ = new QWidget;
    auto* review = new QVBoxLayout(reviewPage_);
    review->setContentsMargins(0, 0, 0, 0);
    marks_ = new QLabel;
    marks_->setObjectName("lblReviewMarks");
    marks_->setWordWrap(true);
    // Selectable by keyboard and reached with Tab, so the text can be read without a mouse.
    marks_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    marks_->setFocusPolicy(Qt::TabFocus);
    review->addWidget(marks_);
    skill_ = new QLabel;
    skill_->setObjectName("lblReviewSkill");
    skill_->setWordWrap(true);
    skill_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    skill_->setFocusPolicy(Qt::TabFocus);
    review->addWidget(skill_);
    auto* row = new QHBoxLayout;
    decisions_ = new QListWidget;
    decisions_->setObjectName("lstReview");
    decisions_->setWordWrap(true);
    decisions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    decisions_->setAccessibleName(QCoreApplication::translate("frmCoach", "Decisions, largest cost first"));
    row->addWidget(decisions_, 1);
    auto* side = new QVBoxLayout;
    board_ = new ReviewBoard;
    side->addWidget(board_);
    tryAgain_ = new QPushButton(QCoreApplication::translate("frmCoach", "&Try it again"));
    tryAgain_->setObjectName("cmdTryAgain");
    nextMistake_ = new QPushButton(QCoreApplication::translate("frmCoach", "&Next mistake"));
    nextMistake_->setObjectName("cmdNextMistake");
    auto* allGames = new QPushButton(QCoreApplication::translate("frmCoach", "All &games"));
    allGames->setObjectName("cmdAllGames");
    reviewBack_ = new QPushButton(QCoreApplication::translate("frmCoach", "&Back to the game"));
    reviewBack_->setObjectName("cmdReviewBack");
    for (QPushButton* b : {tryAgain_, nextMistake_, allGames, reviewBack_}) side->addWidget(b);
    side->addStretch();
    row->addLayout(side);
    review->addLayout(row, 1);
    // The legend: each mark in its colour with its limit, the worst first.
    auto* legend = new QGridLayout;
    // `at` counts the cells of a grid two columns wide, row by row: the third mark, at 2, lands in
    // row 1, column 0.
    for (int mark = kReviewMarks - 1, at = 0; mark >= 0; --mark, ++at) {
        QLabel* key = Coloured(NumbersKeptWithTheirWord(MarkLegend(ReviewMark(mark))), MarkColour(ReviewMark(mark)));
        // The accessible name keeps ordinary spaces; the non-breaking ones only serve the line
        // breaks on screen.
        key->setAccessibleName(MarkLegend(ReviewMark(mark)));
        legend->addWidget(key, at / 2, at % 2);
    }
    review->addLayout(legend);
    // Focus given to the page goes on to the list.
    reviewPage_->setFocusProxy(decisions_);
    addWidget(reviewPage_);
    connect(decisions_, &QListWidget::currentRowChanged, this, &ReviewPanel::ShowRow);
    // In a list without a current row, the row chosen is the one selected, or none.
    connect(decisions_, &QListWidget::itemSelectionChanged, this, [this] {
        // With a current row, currentRowChanged has the row already.
        if (decisions_->currentRow() >= 0) return;
        const QList<QListWidgetItem*> chosen = decisions_->selectedItems();
        ShowRow(chosen.isEmpty() ? -1 : decisions_->row(chosen.front()));
    });
    connect(decisions_, &QListWidget::itemActivated, this, [this] { TryAgain(); });
    connect(tryAgain_, &QPushButton::clicked, this, &ReviewPanel::TryAgain);
    connect(nextMistake_, &QPushButton::clicked, this, &ReviewPanel::NextMistake);
    connect(allGames, &QPushButton::clicked, this, &ReviewPanel::ShowGameList);
    connect(reviewBack_, &QPushButton::clicked, this, &ReviewPanel::back);

    // A second try, on a board the main window's size: scrolled where the window is smaller.
    auto* tryContent = new QWidget;
    auto* tryLayout = new QVBoxLayout(tryContent);
    tryLayout->setContentsMargins(0, 0, 0, 0);
    try_ = new SecondTry;
    tryLayout->addWidget(try_);
    auto* tryButtons = new QHBoxLayout;
    auto* again = new QPushButton(QCoreApplication::translate("frmCoach", "Try &again"));
    again->setObjectName("cmdTrySame");
    tryNext_ = new QPushButton(QCoreApplication::translate("frmCoach", "&Next mistake"));
    tryNext_->setObjectName("cmdTryNext");
    tryBack_ = new QPushButton(QCoreApplication::translate("frmCoach", "Back to the &review"));
    tryBack_->setObjectName("cmdTryBack");
    for (QPushButton* b : {again, tryNext_, tryBack_}) tryButtons->addWidget(b);
    tryButtons->addStretch();
    tryLayout->addLayout(tryButtons);
    tryPage_ = new QScrollArea;
    tryPage_->setObjectName("scrSecondTry");
    tryPage_->setWidget(tryContent);
    // The content grows with the page, and scroll bars appear only once the page is smaller than
    // the content's minimum size.
    tryPage_->setWidgetResizable(true);
    tryPage_->setFrameShape(QFrame::NoFrame);
    addWidget(tryPage_);
    connect(try_, &SecondTry::said, this, &ReviewPanel::said);
    connect(again, &QPushButton::clicked, this, &ReviewPanel::TryAgain);
    connect(tryNext_, &QPushButton::clicked, this, &ReviewPanel::NextMistake);
    connect(tryBack_, &QPushButton::clicked, this, &ReviewPanel::BackToReview);

    // The run's games.
    gamesPage_ = new QWidget;
    auto* games = new QVBoxLayout(gamesPage_);
    games->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QCoreApplication::translate("frmCoach", "This run's games: choose one to open its review."));
    caption->setWordWrap(true);
    games->addWidget(caption);
    gameList_ = new QTreeWidget;
    gameList_->setObjectName("lstGames");
    gameList_->setAccessibleName(QCoreApplication::translate("frmCoach", "This run's games"));
    gameList_->setRootIsDecorated(false);
    gameList_->setHeaderLabels({QCoreApplication::translate("frmCoach", "Game"), QCoreApplication::translate("frmCoach", "Final score"),
                                QCoreApplication::translate("frmCoach", "Start"), QCoreApplication::translate("frmCoach", "Luck"),
                                QCoreApplication::translate("frmCoach", "Cost"), QCoreApplication::translate("frmCoach", "Skill"),
                                QCoreApplication::translate("frmCoach", "Marks")});
    // The marks take the rest of the row, on more lines where they need them, so every
    // column stays in sight with no sideways scrolling.
    gameList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gameList_->header()->setStretchLastSection(false);
    gameList_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 6 holds the marks. The same number stands in FillGames() and WrapMarks(), so a column
    // added or moved must be followed there.
    gameList_->header()->setSectionResizeMode(6, QHeaderView::Stretch);
    gameList_->viewport()->installEventFilter(this);
    caption->setBuddy(gameList_);
    games->addWidget(gameList_, 1);
    auto* gameButtons = new QHBoxLayout;
    auto* open = new QPushButton(QCoreApplication::translate("frmCoach", "&Open its review"));
    open->setObjectName("cmdOpenReview");
    gamesBack_ = new QPushButton(QCoreApplication::translate("frmCoach", "&Back to the game"));
    gamesBack_->setObjectName("cmdGamesBack");
    gameButtons->addWidget(open);
    gameButtons->addWidget(gamesBack_);
    gameButtons->addStretch();
    games->addLayout(gameButtons);
    gamesPage_->setFocusProxy(gameList_);
    addWidget(gamesPage_);
    const auto openCurrent = [this] {
        // Each item carries its game's index in column 0, written by FillGames(). With no current
        // item nothing happens.
        if (const QTreeWidgetItem* item = gameList_->currentItem())
            ShowGame(std::size_t(item->data(0, Qt::UserRole).toInt()));
    };
    connect(gameList_, &QTreeWidget::itemActivated, this, openCurrent);
    connect(open, &QPushButton::clicked, this, openCurrent);
    connect(gamesBack_, &QPushButton::clicked, this, &ReviewPanel::back);

    // Enter in either list is the list's own (it opens what the row shows), not the
    // game's, which the Coach window passes on from elsewhere.
    decisions_->installEventFilter(this);
    gameList_->installEventFilter(this);

    // Both ways back start hidden, until SetBackOffered(true) is called.
    SetBackOffered(false);
    // The page shown takes the keys whenever the panel is given them.
    setFocusProxy(reviewPage_);
    // Connected only after the pages were added, so the first page's proxy is set by hand above.
    // From then on each change of page moves the proxy along.
    connect(this, &QStackedWidget::currentChanged, this, [this] { setFocusProxy(currentWidget()); });
}

// The first test reads gameList_ whichever widget is watched, so the list must exist before a
// filter is installed on any of them.
bool ReviewPanel::eventFilter(QObject* watched, QEvent* event) {
    // The marks' lines follow the list's width, once the header has laid out its columns.
    if (watched == gameList_->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &ReviewPanel::WrapMarks, Qt::QueuedConnection);
    // Accepting a ShortcutOverride makes Qt deliver the key to the focused widget as an ordinary
    // key press instead of triggering a shortcut.
    if ((watched == decisions_ || watched == gameList_) && event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // The keypad's Enter arrives with KeypadModifier set, which is masked out here. Enter with
        // Ctrl, Shift or Alt is not claimed and stays free for shortcuts.
        if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
            (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

// The page in front is the only record of an open try; there is no flag to keep in step with it.
bool ReviewPanel::trying() const { return currentWidget() == tryPage_; }

// Each direction is cut off at zero by itself: a try that wants 900 x 700 in a viewport of 800 x
// 720 gives 100 x 0.
QSize ReviewPanel::TryShortfall() const {
    const QSize wants = tryPage_->widget()->sizeHint(), has = tryPage_->viewport()->size();
    return QSize(std::max(0, wants.width() - has.width()), std::max(0, wants.height() - has.height()));
}

void ReviewPanel::SetBackOffered(bool offered) {
    reviewBack_->setVisible(offered);
    gamesBack_->setVisible(offered);
}

// Compares the new games with the old before replacing them, so that a list is rebuilt only when
// its content changed. A needless rebuild would clear the rows and make the selection again.
void ReviewPanel::SetGames(std::vector<CoachReview> games) {
    const bool same = game_ && *game_ < games.size() && *game_ < games_.size() && games[*game_] == games_[*game_];
    // Of the run's games only the last one's review changes: the others were left for good.
    const bool listSame = games.size() == games_.size() && (games.empty() || games.back() == games_.back());
    // Both comparisons above must come before this move, which takes the contents out of `games`.
    games_ = std::move(games);
    if (!listSame) FillGames();
    // An index past the new end is dropped rather than left dangling. ShowRow(), ShowDecision(),
    // TryAgain() and Mistakes() test game_ before they index games_ with it.
    if (game_ && *game_ >= games_.size()) game_.reset();
    // The review shown takes its game's new decisions; while a try is open on it, once
    // the player is back from the try.
    if (game_ && !same) {
        // The try in front keeps its own decision; FillReview() clears the flag when it next runs.
        if (trying()) stale_ = true;
        else FillReview(true);
    }
}

// The decision tried is taken as a copy and looked up by value, since the review's decisions may
// have been replaced while the try was open.
void ReviewPanel::BackToReview() {
    const ReviewedChoice tried = try_->decision();
    setCurrentWidget(reviewPage_);
    if (!game_) return;
    // Refilled before the lookup below: ShowDecision() searches order_, which in a stale list
    // lacks the new decisions.
    if (stale_) FillReview(true);
    // The decision tried stays chosen.
    const std::vector<ReviewedChoice>& all = games_[*game_].decisions;
    if (const auto at = std::find(all.begin(), all.end(), tried); at != all.end())
        ShowDecision(std::size_t(at - all.begin()));
    // Needed when the decision was not found, as ShowDecision() gives the list the focus
    // otherwise.
    decisions_->setFocus();
}

// Rebuilds every row, then restores the current one by its index. That works because the games
// come in play order, so a game keeps its place when another is added after it.
void ReviewPanel::FillGames() {
    const int current = gameList_->currentItem() ? gameList_->indexOfTopLevelItem(gameList_->currentItem()) : -1;
    gameList_->clear();
    for (std::size_t i = 0; i < games_.size(); ++i) {
        const CoachReview& r = games_[i];
        const QString number = QString::number(i + 1);
        // The third game reads "3" when it is over, "3, in play" when it is not over but the last,
        // and "3, left" when other games follow it.
        const QString game = r.over ? number
                             : i + 1 == games_.size() ? QCoreApplication::translate("frmCoach", "%1, in play").arg(number)
                                                      : QCoreApplication::translate("frmCoach", "%1, left").arg(number);
        // The parent given to the constructor appends the item to the list, which then owns it.
        // The skill column stays empty for a game that is not over, as in its review.
        auto* item = new QTreeWidgetItem(
            gameList_, QStringList{game, QString::number(r.final), FormatScore(r.start), Signed(r.luck),
                                   FormatScore(r.cost), r.over ? SkillBandName(hint::BandOf(r.cost)) : QString(),
                                   MarkCounts(r)});
        // The spoken text is set apart from the shown one, since WrapMarks() puts line breaks into
        // the latter.
        item->setData(6, Qt::AccessibleTextRole, MarkCounts(r));
        // The separate counts are kept with the item, so that WrapMarks() can lay them out again
        // at each new width without going back to the games.
        item->setData(6, Qt::UserRole, MarkCountParts(r));
        item->setData(0, Qt::UserRole, int(i));
        // The figures (final score, start, luck and cost) are set to the right.
        for (const int column : {1, 2, 3, 4}) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (current >= 0 && current < gameList_->topLevelItemCount()) gameList_->setCurrentItem(gameList_->topLevelItem(current));
    WrapMarks();
}

void ReviewPanel::WrapMarks() {
    // The marks' counts on as many lines as the column's width needs, a count never broken.
    int room = gameList_->viewport()->width() - 2 * (gameList_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) - 4;
    // What the other columns leave is the marks' room: 600 in the viewport after the margins and
    // 350 in columns 0 to 5 leave 250. In a very narrow list it can fall below zero; each count
    // then gets a line of its own.
    for (int column = 0; column < 6; ++column) room -= gameList_->header()->sectionSize(column);
    const QFontMetrics metrics(gameList_->font());
    const QString separator = CountSeparator();
    for (int i = 0; i < gameList_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = gameList_->topLevelItem(i);
        QStringList lines;
        // Lines are filled greedily. With room for 200, parts 80, 90 and 70 wide and a separator
        // of 10, the first two share a line (180); the third would make it 260, so the first line
        // ends with the bare comma and the third part starts the next.
        for (const QString& part : item->data(6, Qt::UserRole).toStringList()) {
            if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + separator + part) <= room)
                lines.back() += separator + part;
            else if (lines.isEmpty())
                lines << part;
            else
                lines.back() += separator.trimmed(), lines << part;
        }
        const QString text = lines.join(QLatin1Char('\n'));
        // Set only when it differs. New text can change the rows' heights, bring up a scroll bar
        // and so resize the viewport, which queues this method again; a pass that finds the same
        // lines then changes nothing.
        if (item->text(6) != text) item->setText(6, text);
    }
}

void ReviewPanel::ShowGameList() {
    setCurrentWidget(gamesPage_);
    // Without a current game the last one is taken, so that the button that opens a review has a
    // row to act on.
    if (!gameList_->currentItem() && gameList_->topLevelItemCount() > 0)
        gameList_->setCurrentItem(gameList_->topLevelItem(gameList_->topLevelItemCount() - 1));
    gameList_->setFocus();
}

// Fills the review before bringing its page to the front. An index out of range is ignored, and
// the page shown stays as it is.
void ReviewPanel::ShowGame(std::size_t game) {
    if (game >= games_.size()) return;
    game_ = game;
    FillReview();
    setCurrentWidget(reviewPage_);
}

// Needs game_ set and in range; its callers see to that. Rebuilds order_, the list, the rolls and
// the buttons' states, then picks a row and shows its position.
void ReviewPanel::FillReview(bool keepChosen) {
    stale_ = false;
    // The decision chosen stays chosen as its game's review grows, found by its roll.
    std::optional<int> keptRoll;
    bool wasCurrent = false;
    if (keepChosen) {
        const QList<QListWidgetItem*> chosen = decisions_->selectedItems();
        const int row = decisions_->currentRow() >= 0 ? decisions_->currentRow()
                        : chosen.isEmpty()           ? -1
                                                     : decisions_->row(chosen.front());
        wasCurrent = decisions_->currentRow() >= 0;
        // Read while shownRolls_ still describes the old list. The roll and not the row is
        // remembered, because a costlier new decision pushes the others down: one chosen in row 0
        // at a cost of 5 moves to row 1 when one costing 9 arrives.
        if (row >= 0 && std::size_t(row) < order_.size() && std::size_t(row) < shownRolls_.size())
            keptRoll = shownRolls_[std::size_t(row)];
    }
    const CoachReview& r = games_[*game_];
    // order_[row] is the decision's index. It starts as 0, 1, 2 and so on and is then sorted:
    // costs of 2, 7, 7 and 0 give 1, 2, 0, 3.
    order_.resize(r.decisions.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Largest cost first; equal costs in play order.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return r.decisions[a].cost > r.decisions[b].cost; });
    marks_->setText(MarkCounts(r));
    marks_->setAccessibleName(marks_->text());
    // The skill figure names a whole game's play: a game left, or still played, has none.
    skill_->setText(r.over ? NumbersKeptWithTheirWord(SkillSaid(r)) : QString());
    skill_->setAccessibleName(r.over ? SkillSaid(r) : QString());
    skill_->setVisible(r.over);
    {
        // order_ is new by now while the list still has its old rows, so a signal from clear()
        // would have ShowRow() pair the two wrongly. The blocker ends with this block, and the
        // choice of a row below signals again.
        const QSignalBlocker quiet(decisions_);
        decisions_->clear();
        shownRolls_.clear();
        for (const std::size_t i : order_) {
            const ReviewedChoice& d = r.decisions[i];
            auto* item = new QListWidgetItem(MarkIcon(MarkOf(d)), ReviewLine(d, true), decisions_);
            // Spoken with ordinary spaces; the line shown has non-breaking ones.
            item->setData(Qt::AccessibleTextRole, ReviewLine(d));
            shownRolls_.push_back(d.roll);
        }
    }
    nextMistake_->setEnabled(!Mistakes().empty());
    tryNext_->setEnabled(nextMistake_->isEnabled());
    // The costliest decision's position shows at once, chosen; a current row only in a
    // list that has the keys: Qt's item views tell a screen reader that their current
    // row has the focus even in a window that has none.
    int row = decisions_->count() > 0 ? 0 : -1;
    if (keptRoll)
        if (const auto at = std::find(shownRolls_.begin(), shownRolls_.end(), *keptRoll); at != shownRolls_.end())
            row = int(at - shownRolls_.begin());
    // The list had been emptied, so setting a current row counts as a change, and its signal calls
    // ShowRow().
    if (row >= 0 && (decisions_->hasFocus() || wasCurrent)) {
        decisions_->setCurrentRow(row);
    } else {
        if (row >= 0) decisions_->item(row)->setSelected(true);
        // Called for an empty list too, where row is -1 and no signal comes: it clears the small
        // board and disables the button.
        ShowRow(row);
    }
}

// A row outside the list, -1 included, blanks the board and leaves nothing to try again.
void ReviewPanel::ShowRow(int row) {
    tryAgain_->setEnabled(row >= 0 && std::size_t(row) < order_.size());
    if (!tryAgain_->isEnabled() || !game_) {
        board_->Show(nullptr, kNoSpot, kNoSpot);
        return;
    }
    const ReviewedChoice& d = games_[*game_].decisions[order_[std::size_t(row)]];
    board_->Show(&d.before, d.made, d.best);
}

void ReviewPanel::ShowDecision(std::size_t decision) {
    if (!game_) return;
    setCurrentWidget(reviewPage_);
    // Translates the decision's index back into its row, the reverse of order_[row].
    const auto at = std::find(order_.begin(), order_.end(), decision);
    if (at == order_.end()) return;
    // Focus first, then the row: a view that gains the focus without a current row may pick one by
    // itself, and the row set afterwards wins.
    decisions_->setFocus();
    decisions_->setCurrentRow(int(at - order_.begin()));
}

// Takes its decision from one of two places: with a try open, the one being tried, else the row
// current or selected in the list. It does nothing when neither gives one.
void ReviewPanel::TryAgain() {
    if (!game_) return;
    std::size_t decision = 0;
    if (trying()) {
        const ReviewedChoice& tried = try_->decision();
        const std::vector<ReviewedChoice>& all = games_[*game_].decisions;
        // Looked up by value, as SetGames() may have replaced the decisions since the try began.
        // Start() below is then handed the review's own entry.
        const auto at = std::find(all.begin(), all.end(), tried);
        if (at == all.end()) return;
        decision = std::size_t(at - all.begin());
    } else {
        QList<QListWidgetItem*> chosen = decisions_->selectedItems();
        const int row = decisions_->currentRow() >= 0 ? decisions_->currentRow()
                        : chosen.isEmpty()           ? -1
                                                     : decisions_->row(chosen.front());
        if (row < 0 || std::size_t(row) >= order_.size()) return;
        decision = order_[std::size_t(row)];
    }
    try_->Start(games_[*game_].decisions[decision]);
    // The keys pass from the panel to the page in front, and from this page to the try's board.
    tryPage_->setFocusProxy(try_->board());
    setCurrentWidget(tryPage_);
    try_->board()->setFocus();
    Q_EMIT said(try_->Opening());
}

// Returns indices of the review's decisions, not rows of the list.
std::vector<std::size_t> ReviewPanel::Mistakes() const {
    // Of the game's decisions now, which a try open on the game in play may have more of
    // than the list.
    std::vector<std::size_t> mistakes;
    if (!game_) return mistakes;
    const std::vector<ReviewedChoice>& all = games_[*game_].decisions;
    // The comparison relies on the marks being numbered from best to worst, so that it takes in
    // mistakes and blunders.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (MarkOf(all[i]) >= ReviewMark::Mistake) mistakes.push_back(i);
    // Costliest first; equal costs in play order, as the list has them.
    std::stable_sort(mistakes.begin(), mistakes.end(), [&](std::size_t a, std::size_t b) { return all[a].cost > all[b].cost; });
    return mistakes;
}

// Picks the mistake to go to, starts a try at it and brings the try's page to the front. The
// button can be pressed from the review and from a try alike.
bool ReviewPanel::NextMistake() {
    const std::vector<std::size_t> mistakes = Mistakes();
    // A list that is not empty also proves that game_ is set, which the lookups below rely on.
    if (mistakes.empty()) return false;
    // After the one tried; from the review, the one chosen in the list if it is a
    // mistake, else the first after it; from the costliest otherwise.
    const std::vector<ReviewedChoice>& all = games_[*game_].decisions;
    auto next = mistakes.begin();
    if (trying()) {
        const auto tried = std::find(all.begin(), all.end(), try_->decision());
        const auto at = tried == all.end() ? mistakes.end()
                                           : std::find(mistakes.begin(), mistakes.end(), std::size_t(tried - all.begin()));
        // Goes round at the end: with mistakes 4, 1 and 6, a try at 1 leads to 6 and a try at 6
        // back to 4. A decision tried that is no mistake leaves `next` at the costliest.
        if (at != mistakes.end()) next = at + 1 == mistakes.end() ? mistakes.begin() : at + 1;
    } else if (const int row = decisions_->currentRow(); row >= 0 && std::size_t(row) < order_.size()) {
        // The rows from here down are searched, not just this one, since a decision marked as good
        // as the best can stand between two mistakes in the order of cost. When none follows, the
        // costliest is taken.
        for (std::size_t r = std::size_t(row); r < order_.size(); ++r)
            if (const auto at = std::find(mistakes.begin(), mistakes.end(), order_[r]); at != mistakes.end()) {
                next = at;
                break;
            }
    }
    try_->Start(all[*next]);
    tryPage_->setFocusProxy(try_->board());
    setCurrentWidget(tryPage_);
    try_->board()->setFocus();
    Q_EMIT said(try_->Opening());
    return true;
}

} // namespace marvolt
