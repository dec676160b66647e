/*
 * Shows the coach's current view in a window: a headline and an optional note on top, one of four
 * stacked pages in the middle and the course graph below. ShowView stores a copy of the view,
 * fills the page for its stage, switches to it and then writes the headline. The fill methods and
 * Headline take no view themselves but read that copy, so it has to be set first. On the review
 * page a list row leads through decisionOrder_ to a decision, whose position the board beside it
 * shows.
 */
#include "ui/coach_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "ui/course_graph.h"
#include "ui/direction_keys.h"
#include "ui/hint_marks.h"
#include "ui/review_board.h"
#include "ui/spoken.h"
#include "ui/throw_map.h"

namespace marvolt {

namespace {

// The values are indices into pages_, so their order must match the order of the addWidget calls
// in the constructor. A page added in one place only would make ShowView open the wrong one.
enum Page { kWaiting, kChoices, kThrows, kReview };

// The direction and key of a choice: a start circle's number, or the way from the ball.
std::pair<QString, QString> WayTo(SpotId position, SpotId spot) {
    // Without a ball position the choice is a start circle, and its key is its column counted from
    // 1: spot 0 gives 1, and the last spot of a row gives kColumns.
    if (position == kNoSpot)
        return {QCoreApplication::translate("frmCoach", "start"), QString::number(spot % kColumns + 1)};
    if (const Move* move = Board::Get().FindLink(position, spot)) {
        const DirectionKey& key = KeyOf(move->direction);
        return {QCoreApplication::translate("Spoken", key.directionName),
                QCoreApplication::translate("Spoken", key.keyName)};
    }
    // No link joins the two spots: direction and key stay empty, and the row still shows its spot
    // and scores.
    return {};
}

// The caller decides which choice is best, and that test comes first, so asGood matters only for
// the others. A number appears only for a choice that is neither.
QString CostText(const CoachChoice& choice, bool best) {
    if (best) return QCoreApplication::translate("frmCoach", "the best");
    if (choice.asGood) return QCoreApplication::translate("frmCoach", "as good as the best");
    return FormatScore(choice.cost);
}

// Colours the text itself, so the words serve as the key to the curve drawn in the same colour.
// The label has no parent until the layout it is put in hands it to the window.
QLabel* Legend(const QString& text, const QColor& colour) {
    auto* label = new QLabel(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

CoachWindow::CoachWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmCoach");
    // Closing deletes the window, so a pointer kept to it is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("frmCoach", "Coach"));
    setAccessibleName(windowTitle());

    auto* layout = new QVBoxLayout(this);
    headline_ = new QLabel;
    headline_->setObjectName("lblCoachHeadline");
    headline_->setWordWrap(true);
    headline_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Set after the interaction flags, because setting those changes a label's focus policy. In
    // the other order Tab would not reach the text.
    headline_->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(headline_);
    note_ = new QLabel;
    note_->setObjectName("lblCoachNote");
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    note_->setFocusPolicy(Qt::TabFocus);
    QFont bold = note_->font();
    bold.setBold(true);
    note_->setFont(bold);
    note_->hide();
    layout->addWidget(note_);

    pages_ = new QStackedWidget;
    pages_->addWidget(new QWidget);  // waiting: the headline says so

    choices_ = new QTreeWidget;
    choices_->setObjectName("lstChoices");
    choices_->setAccessibleName(QCoreApplication::translate("frmCoach", "Choices, best first"));
    choices_->setRootIsDecorated(false);
    choices_->setColumnCount(5);
    choices_->setHeaderLabels(
        {QCoreApplication::translate("frmCoach", "Spot"), QCoreApplication::translate("frmCoach", "Direction"),
         QCoreApplication::translate("frmCoach", "Key"), QCoreApplication::translate("frmCoach", "Expected"),
         QCoreApplication::translate("frmCoach", "Cost")});
    choices_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pages_->addWidget(choices_);

    auto* throwPage = new QWidget;
    auto* throwLayout = new QVBoxLayout(throwPage);
    throwLayout->setContentsMargins(0, 0, 0, 0);
    auto* across = new QLabel(QCoreApplication::translate("frmCoach", "Die 1 across, die 2 down:"));
    throwLayout->addWidget(across);
    auto* mapRow = new QHBoxLayout;
    throws_ = new ThrowMap;
    legend_ = new ThrowLegend(*throws_);
    across->setBuddy(throws_);
    mapRow->addWidget(throws_);
    mapRow->addWidget(legend_);
    mapRow->addStretch();
    throwLayout->addLayout(mapRow);
    noMove_ = new QLabel;
    noMove_->setObjectName("lblNoMoveChance");
    throwLayout->addWidget(noMove_);
    // Focus given to the page goes on to the map. ShowView focuses whichever page is current and
    // relies on this; the choices page needs no proxy, being the list itself.
    throwPage->setFocusProxy(throws_);
    pages_->addWidget(throwPage);

    auto* reviewPage = new QWidget;
    auto* reviewLayout = new QHBoxLayout(reviewPage);
    reviewLayout->setContentsMargins(0, 0, 0, 0);
    decisions_ = new QListWidget;
    decisions_->setObjectName("lstReview");
    decisions_->setWordWrap(true);
    decisions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    decisions_->setAccessibleName(QCoreApplication::translate("frmCoach", "Decisions, largest cost first"));
    board_ = new ReviewBoard;
    reviewLayout->addWidget(decisions_, 1);
    reviewLayout->addWidget(board_, 0, Qt::AlignTop);
    reviewPage->setFocusProxy(decisions_);
    pages_->addWidget(reviewPage);
    connect(decisions_, &QListWidget::currentRowChanged, this, &CoachWindow::ShowDecision);
    layout->addWidget(pages_, 1);

    graph_ = new CourseGraph;
    layout->addWidget(graph_);
    auto* keys = new QHBoxLayout;
    keys->addWidget(
        Legend(QCoreApplication::translate("frmCoach", "Expected final score"), CourseGraph::ExpectedColour()));
    keys->addWidget(Legend(QCoreApplication::translate("frmCoach", "Score so far"), CourseGraph::ScoreColour()));
    keys->addStretch();
    layout->addLayout(keys);

    // Must stay after all the widgets are made, since ShowView writes to the graph, the pages and
    // the headline.
    ShowView(CoachView{});
    resize(sizeHint().expandedTo(QSize(560, 460)));
}

void CoachWindow::ShowView(const CoachView& view) {
    // Kept as a copy because ShowDecision reads it again whenever the player picks another row,
    // long after this call.
    view_ = view;
    graph_->SetCourse(view_.course);
    switch (view_.stage) {
        case CoachView::Stage::Waiting:
            pages_->setCurrentIndex(kWaiting);
            break;
        case CoachView::Stage::Choice:
            ShowChoices();
            pages_->setCurrentIndex(kChoices);
            break;
        case CoachView::Stage::BeforeRoll:
            ShowThrows();
            pages_->setCurrentIndex(kThrows);
            break;
        case CoachView::Stage::Review:
            ShowReview();
            pages_->setCurrentIndex(kReview);
            break;
    }
    headline_->setText(Headline());
    // The page's list or map takes the focus, unless the player put it elsewhere.
    if (!focusWidget() || focusWidget() == headline_) pages_->currentWidget()->setFocus();
}

QString CoachWindow::Headline() const {
    switch (view_.stage) {
        case CoachView::Stage::Waiting:
            return QCoreApplication::translate("frmCoach", "The coach is thinking.");
        case CoachView::Stage::Choice: {
            // An empty list has no front element to read, so the headline is left empty.
            if (view_.choices.empty()) return {};
            // The list is taken to be sorted best first; nothing here compares the scores.
            const CoachChoice& best = view_.choices.front();
            QString line = QCoreApplication::translate("frmCoach", "Best: %1, expected %2")
                               .arg(SpotName(best.spot), FormatScore(best.expected));
            for (std::size_t i = 1; i < view_.choices.size(); ++i) {
                const CoachChoice& c = view_.choices[i];
                line +=
                    QStringLiteral("; ") +
                    (c.asGood ? QCoreApplication::translate("frmCoach", "%1, as good as the best").arg(SpotName(c.spot))
                              : QCoreApplication::translate("frmCoach", "%1 costs %2")
                                    .arg(SpotName(c.spot), FormatScore(c.cost)));
            }
            return line;
        }
        case CoachView::Stage::BeforeRoll:
            return QCoreApplication::translate("frmCoach", "Expected final score from here: %1")
                .arg(FormatScore(view_.expected));
        case CoachView::Stage::Review: {
            const CoachReview& r = view_.review;
            // The wording carries the sign, so the amount is always written as positive: a luck of
            // -4 reads as the dice having taken 4. Zero counts as given.
            const QString luck =
                r.luck >= 0 ? QCoreApplication::translate("frmCoach", "the dice gave %1").arg(FormatScore(r.luck))
                            : QCoreApplication::translate("frmCoach", "the dice took %1").arg(FormatScore(-r.luck));
            return QCoreApplication::translate(
                       "frmCoach", "Game over. Expected at the start %1, final score %2; %3; the choices cost %4.")
                .arg(FormatScore(r.start))
                .arg(r.final)
                .arg(luck, FormatScore(r.cost));
        }
    }
    return {};
}

// An empty text hides the label, which is how a note is taken away. ShowView does not touch the
// note, so it stays through new views until the next call.
void CoachWindow::ShowNote(const QString& note) {
    note_->setText(note);
    note_->setAccessibleName(note);
    note_->setVisible(!note.isEmpty());
}

void CoachWindow::ShowChoices() {
    choices_->clear();
    for (std::size_t i = 0; i < view_.choices.size(); ++i) {
        const CoachChoice& c = view_.choices[i];
        const auto [direction, key] = WayTo(view_.position, c.spot);
        // Passing the tree as parent appends the row and gives the tree ownership of it.
        auto* row = new QTreeWidgetItem(
            choices_, QStringList{SpotName(c.spot), direction, key, FormatScore(c.expected), CostText(c, i == 0)});
        for (const int column : {3, 4}) row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (choices_->topLevelItemCount() > 0) choices_->setCurrentItem(choices_->topLevelItem(0));
}

void CoachWindow::ShowThrows() {
    throws_->SetThrows(view_.throws);
    legend_->Refresh();
    // The chance is a fraction, shown as a whole per cent: 1/36 is 2.78 per cent and reads 3.
    noMove_->setText(
        QCoreApplication::translate("frmCoach", "Chance of no move: %1 %").arg(std::lround(view_.noMoveChance * 100)));
}

void CoachWindow::ShowReview() {
    const std::vector<ReviewedChoice>& decisions = view_.review.decisions;
    // Maps a list row to an index in decisions, which itself keeps its order. Costs of 0, 5, 2, 5
    // give 1, 3, 2, 0, so row 0 shows decision 1.
    decisionOrder_.resize(decisions.size());
    for (std::size_t i = 0; i < decisions.size(); ++i) decisionOrder_[i] = i;
    // Largest cost first; equal costs in play order.
    std::stable_sort(decisionOrder_.begin(), decisionOrder_.end(),
                     [&](std::size_t a, std::size_t b) { return decisions[a].cost > decisions[b].cost; });
    {
        // Clearing the list changes its current row, which would call ShowDecision halfway through
        // the refill. The block ends with this scope, so that selecting the first row afterwards
        // does reach ShowDecision.
        const QSignalBlocker quiet(decisions_);
        decisions_->clear();
        for (const std::size_t i : decisionOrder_) {
            const ReviewedChoice& d = decisions[i];
            QString text;
            if (d.made == d.best)
                text =
                    QCoreApplication::translate("frmCoach", "Roll %1: %2, the best").arg(d.roll).arg(SpotName(d.made));
            else if (d.asGood)
                text = QCoreApplication::translate("frmCoach", "Roll %1: %2, as good as the best")
                           .arg(d.roll)
                           .arg(SpotName(d.made));
            else
                text = QCoreApplication::translate("frmCoach", "Roll %1: %2 instead of %3, cost %4")
                           .arg(d.roll)
                           .arg(SpotName(d.made), SpotName(d.best), FormatScore(d.cost));
            decisions_->addItem(text);
        }
    }
    // The costliest decision's position shows at once.
    if (decisions_->count() > 0)
        decisions_->setCurrentRow(0);
    else
        ShowDecision(-1);
}

// Row -1 means no row is current, or a game without decisions; the board is then given no
// position.
void CoachWindow::ShowDecision(int row) {
    if (row < 0 || std::size_t(row) >= decisionOrder_.size()) {
        board_->Show(nullptr, kNoSpot, kNoSpot);
        return;
    }
    const ReviewedChoice& d = view_.review.decisions[decisionOrder_[std::size_t(row)]];
    board_->Show(&d.before, d.made, d.best);
}

void CoachWindow::PlaceBeside(const QWidget& main) {
    const QScreen* screen = main.screen();
    // Without a screen the free area is this window's size at the main window's corner, so the
    // clamping below places it exactly on that corner.
    const QRect free = screen ? screen->availableGeometry() : QRect(main.frameGeometry().topLeft(), size());
    const QRect beside = main.frameGeometry();
    const QSize frame = frameGeometry().size().expandedTo(size());
    const int gap = 8;
    // QRect's right edge is its last pixel, hence the 1: a main window at 100, 600 wide, ends at
    // 699, and this one starts at 708.
    int x = beside.right() + 1 + gap;
    // Too little room on the right moves it to the left side. On a screen 1280 wide, with the main
    // window at 300 and 600 wide, a frame of 560 would end at 1468, so x becomes -268, which the
    // next line raises to 0, over the main window.
    if (x + frame.width() > free.right() + 1) x = beside.left() - gap - frame.width();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A window wider than the screen thus starts at the screen's left edge, and the same
    // holds for the top.
    x = std::clamp(x, free.left(), std::max(free.left(), free.right() + 1 - frame.width()));
    const int y = std::clamp(beside.top(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height()));
    move(x, y);
}

}  // namespace marvolt
