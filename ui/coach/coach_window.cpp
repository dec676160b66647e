#include "ui/coach/coach_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "ui/access/board_accessible.h"
#include "ui/coach/course_graph.h"
#include "ui/board/direction_keys.h"
#include "ui/coach/hint_marks.h"
#include "ui/coach/review_panel.h"
#include "ui/coach/review_words.h"
#include "ui/board/spot_marks.h"
#include "ui/access/spoken.h"
#include "ui/coach/throw_map.h"

namespace marvolt {

namespace {

enum Page { kWaiting, kChoices, kThrows, kReview };

QString CostText(const CoachChoice& choice, bool best) {
    if (best) return QCoreApplication::translate("frmCoach", "the best");
    if (choice.asGood) return QCoreApplication::translate("frmCoach", "as good as the best");
    return FormatScore(choice.cost);
}

// A text of words broken at the space nearest its middle (a number stays as it is).
QString InTwoLines(const QString& text) {
    int best = -1;
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    return best < 0 ? text : text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

// A spot's name as a line may break it: never between a number and the word it
// belongs to ("Dot 48", "Kreis 4", "400 section"), but after a comma ("Bottom, 500
// points") and between other words, so a long name still fits a narrow line.
QString UnbrokenName(QString name) {
    for (qsizetype i = 1; i + 1 < name.size(); ++i)
        if (name[i] == QLatin1Char(' ') && name[i - 1] != QLatin1Char(',') && (name[i - 1].isDigit() || name[i + 1].isDigit()))
            name[i] = QChar(0x00A0);
    return name;
}

// A word joined by a hyphen ("500er-Bereich") is never broken at the end of a line,
// as in the game's other windows: the hyphen becomes a non-breaking one. Nor is a
// spot's name broken inside its words, nor a number that ends the text ("cost 1210")
// put alone on a line of its own.
QString Unbroken(QString text) {
    // The longest names first, so that "Dot 4" does not half-mend "Dot 48".
    std::vector<QString> names;
    for (SpotId spot = 0; spot < kSpots; ++spot) names.push_back(SpotName(spot));
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : names)
        if (const QString unbroken = UnbrokenName(name); unbroken != name && text.contains(name))
            text.replace(name, unbroken);
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('-') && text[i - 1].isLetterOrNumber() && text[i + 1].isLetterOrNumber())
            text[i] = QChar(0x2011);
        // Nor a number parted from the colon before it ("Dot 12: 1110 less").
        if (text[i] == QLatin1Char(' ') && text[i - 1] == QLatin1Char(':') && text[i + 1].isDigit()) text[i] = QChar(0x00A0);
    }
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isPunct()) --end;
    qsizetype digits = end;
    while (digits > 0 && text[digits - 1].isDigit()) --digits;
    if (digits < end && digits > 0 && text[digits - 1] == QLatin1Char(' ')) text[digits - 1] = QChar(0x00A0);
    return text;
}

QLabel* Legend(const QString& text, const QColor& colour) {
    auto* label = new QLabel(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

CoachWindow::CoachWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    ReadAsWindow(*this);
    setObjectName("frmCoach");
    setAttribute(Qt::WA_DeleteOnClose);
    // It opens beside the game without taking the keys from it: the player turned it on
    // with a key of the game and goes on playing; Escape brings the keys back likewise.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QCoreApplication::translate("frmCoach", "Coach"));
    setAccessibleName(windowTitle());

    auto* layout = new QVBoxLayout(this);
    headline_ = new QLabel;
    headline_->setObjectName("lblCoachHeadline");
    headline_->setWordWrap(true);
    headline_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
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
    // The cost fills the rest of the row: a stretched last section would keep the width
    // of a longer text it once had, and push the row past the list's edge.
    choices_->header()->setStretchLastSection(false);
    choices_->header()->setSectionResizeMode(4, QHeaderView::Stretch);
    // The figures' headers stand over them, flush right as they are.
    for (const int column : {3, 4}) choices_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    pages_->addWidget(choices_);
    choices_->installEventFilter(this);

    auto* throwPage = new QWidget;
    auto* throwLayout = new QVBoxLayout(throwPage);
    throwLayout->setContentsMargins(0, 0, 0, 0);
    auto* across = new QLabel(QCoreApplication::translate("frmCoach", "Die 1 (the left die) across, die 2 down:"));
    across->setWordWrap(true);
    throwLayout->addWidget(across);
    auto* mapRow = new QHBoxLayout;
    throws_ = new ThrowMap;
    legend_ = new ThrowLegend;
    legend_->setFixedHeight(throws_->height());
    across->setBuddy(throws_);
    mapRow->addWidget(throws_);
    mapRow->addWidget(legend_);
    mapRow->addStretch();
    throwLayout->addLayout(mapRow);
    againstNow_ = new QLabel;
    againstNow_->setObjectName("lblThrowColours");
    againstNow_->setWordWrap(true);
    throwLayout->addWidget(againstNow_);
    noMove_ = new QLabel;
    noMove_->setObjectName("lblNoMoveChance");
    throwLayout->addWidget(noMove_);
    throwLayout->addStretch();  // the map stays under its caption, whatever the height
    throwPage->setFocusProxy(throws_);
    pages_->addWidget(throwPage);

    reviews_ = new ReviewPanel;
    pages_->addWidget(reviews_);
    connect(reviews_, &ReviewPanel::back, this, &CoachWindow::BackToTheGame);
    connect(reviews_, &ReviewPanel::said, this, &CoachWindow::said);
    connect(reviews_, &QStackedWidget::currentChanged, this, [this] {
        // The second try's board is the main window's size: the graph makes room for
        // it, and the window grows to show it as far as its screen lets it.
        for (QWidget* part : course_) part->setVisible(!reviews_->trying());
        if (!reviews_->trying()) return;
        QWidget::layout()->activate();
        const QSize wants = size() + reviews_->TryShortfall();
        const QRect room = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), wants);
        resize(wants.boundedTo(room.size() - (frameGeometry().size() - size())));
    });
    layout->addWidget(pages_, 1);

    graph_ = new CourseGraph;
    layout->addWidget(graph_);
    connect(graph_, &CourseGraph::decisionOpened, this, &CoachWindow::OpenDecision);
    auto* keys = new QHBoxLayout;
    course_ = {graph_, Legend(QCoreApplication::translate("frmCoach", "Expected final score"), CourseGraph::ExpectedColour()),
               Legend(QCoreApplication::translate("frmCoach", "Score so far"), CourseGraph::ScoreColour())};
    keys->addWidget(course_[1]);
    keys->addWidget(course_[2]);
    keys->addStretch();
    reviewsButton_ = new QPushButton(QCoreApplication::translate("frmCoach", "Game re&views"));
    reviewsButton_->setObjectName("cmdGameReviews");
    reviewsButton_->hide();
    connect(reviewsButton_, &QPushButton::clicked, this, &CoachWindow::LookAtReviews);
    keys->addWidget(reviewsButton_);
    layout->addLayout(keys);

    warning_ = new QLabel;
    warning_->setObjectName("lblCoachWarning");
    warning_->setWordWrap(true);
    warning_->hide();
    layout->addWidget(warning_);

    // Said only while the window has the keys; its line stays, so nothing moves.
    keys_ = new QLabel(KeysNote());
    keys_->setObjectName("lblCoachKeys");
    keys_->setWordWrap(true);
    QSizePolicy kept = keys_->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    keys_->setSizePolicy(kept);
    keys_->hide();
    layout->addWidget(keys_);
    for (const QKeySequence& key : GameKeys()) {
        auto* shortcut = new QShortcut(key, this);
        // Only here, also while the window is docked in the main window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { PassOn(key); });
        shortcuts_.push_back(shortcut);
    }
    // Docked, the window has the keys while one of its controls has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (isWindow()) return;
        const bool in = now && isAncestorOf(now);
        if (in && !(old && isAncestorOf(old))) keysFrom_ = old;
        ShowKeysTaken(in);
    });

    ShowView(CoachView{});
    wide_ = sizeHint().expandedTo(QSize(560, 460));
    resize(wide_);
}

void CoachWindow::ShowView(const CoachView& view) {
    const bool wasReview = view_.stage == CoachView::Stage::Review;
    // Docked, the game's control that has the keys keeps them: the window's pages take
    // the focus only within the window.
    const QPointer<QWidget> game = isWindow() || isAncestorOf(QApplication::focusWidget()) ? nullptr : QApplication::focusWidget();
    view_ = view;
    // The game in play's review is the last of the run's.
    std::vector<CoachReview> games = view_.games;
    if (view_.stage == CoachView::Stage::Review && (games.empty() || !(games.back() == view_.review)))
        games.push_back(view_.review);
    // Its decisions on the graph, once the coach has seen a roll of it (before, the last
    // review may be an earlier game's).
    const bool inPlay = view_.stage == CoachView::Stage::Review || !view_.course.empty();
    graph_->SetCourse(view_.course, inPlay && !games.empty() ? games.back().decisions : std::vector<ReviewedChoice>{});
    reviewsButton_->setVisible(!games.empty());
    reviews_->SetGames(std::move(games));
    reviews_->SetBackOffered(view_.stage != CoachView::Stage::Review);
    // Every page follows the game, also while the player looks at the reviews instead.
    Page page = kWaiting;
    switch (view_.stage) {
        case CoachView::Stage::Waiting:
            break;
        case CoachView::Stage::Choice:
            ShowChoices();
            page = kChoices;
            break;
        case CoachView::Stage::BeforeRoll:
            ShowThrows();
            page = kThrows;
            break;
        case CoachView::Stage::Review:
            // At "Game over" the game's own review, the last of the run's.
            if (!wasReview && !looking_) reviews_->ShowGame(reviews_->games().size() - 1);
            page = kReview;
            break;
    }
    // The page's list or map takes the focus, unless the player put it elsewhere: the
    // focus on a page that goes (the throws' map at "Game over", say) goes to the one
    // shown in its place.
    QWidget* before = pages_->currentWidget();
    const bool onPageGoing = focusWidget() && before->isAncestorOf(focusWidget());
    pages_->setCurrentIndex(looking_ ? kReview : page);
    headline_->setText(Unbroken(Headline()));
    headline_->setAccessibleName(Headline());
    // The page's list or map takes the focus, unless the player put it elsewhere.
    QWidget* shown = pages_->currentWidget();
    if (!focusWidget() || focusWidget() == headline_ || (onPageGoing && shown != before)) shown->setFocus();
    if (game && QApplication::focusWidget() != game) game->setFocus(Qt::OtherFocusReason);
}

QString CoachWindow::Headline() const {
    switch (view_.stage) {
        case CoachView::Stage::Waiting:
            return QCoreApplication::translate("frmCoach", "The coach is thinking.");
        case CoachView::Stage::Choice: {
            if (view_.choices.empty()) return {};
            const CoachChoice& best = view_.choices.front();
            QString line = QCoreApplication::translate("frmCoach", "Best: %1, expected %2")
                               .arg(SpotName(best.spot), FormatScore(best.expected));
            for (std::size_t i = 1; i < view_.choices.size(); ++i) {
                const CoachChoice& c = view_.choices[i];
                line +=
                    QCoreApplication::translate("frmCoach", "; ") +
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
            // One line a player can check: the numbers as shown add up to the final score
            // (the luck takes the rounding of the other two, 10 points at most).
            const CoachReview& r = view_.review;
            const long start = std::lround(r.start / 10.0) * 10, cost = std::lround(r.cost / 10.0) * 10;
            const long luck = r.final - start + cost;
            const QString sum =
                luck >= 0
                    ? QCoreApplication::translate("frmCoach", "expected %1 + %2 the dice gave − %3 the choices cost = %4, the final score.")
                          .arg(start)
                          .arg(luck)
                          .arg(cost)
                          .arg(r.final)
                    : QCoreApplication::translate("frmCoach", "expected %1 − %2 the dice took − %3 the choices cost = %4, the final score.")
                          .arg(start)
                          .arg(-luck)
                          .arg(cost)
                          .arg(r.final);
            return r.fromRoll <= 1 ? QCoreApplication::translate("frmCoach", "Game over. At the start, %1").arg(sum)
                                   : QCoreApplication::translate("frmCoach", "Game over. From roll %1, with %2 scored by then, %3")
                                         .arg(r.fromRoll)
                                         .arg(r.startScore)
                                         .arg(sum);
        }
    }
    return {};
}

void CoachWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Docked, the keys go back to the control of the game that had them.
        if (!isWindow()) {
            QWidget* back = keysFrom_ ? keysFrom_.data() : window();
            back->setFocus(Qt::OtherFocusReason);
        }
        Q_EMIT leave();
        return;
    }
    QWidget::keyPressEvent(event);
    // Docked, a key none of the window's controls took goes no further: the main
    // window around it would take an arrow for a move.
    if (!isWindow()) event->accept();
}

QList<QKeySequence> CoachWindow::GameKeys() {
    QList<QKeySequence> keys;
    for (int digit = Qt::Key_1; digit <= Qt::Key_6; ++digit) keys << QKeySequence(digit);
    // The keypad's digits are the game's too (its 5 means nothing there, as in the main
    // window): else Qt would take them for the digits above the letters.
    for (int digit = Qt::Key_1; digit <= Qt::Key_9; ++digit) keys << QKeySequence(Qt::KeypadModifier | digit);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_H, Qt::Key_C, Qt::Key_F1})
        keys << QKeySequence(key);
    return keys;
}

QString CoachWindow::KeysNote() {
    return QCoreApplication::translate("frmCoach", "Esc gives the keys back to the game. 1 to 6, Enter, H, C and F1 act on the game from here too.");
}

void CoachWindow::PassOn(const QKeySequence& key) {
    // On one of the window's buttons Enter and Space are the button's, as anywhere.
    const int code = key[0].key();
    if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        button && (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Space)) {
        button->animateClick();
        return;
    }
    Q_EMIT gameKey(key);
}

void CoachWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isWindow()) ShowKeysTaken(isActiveWindow());
    if (event->type() == QEvent::ParentChange) {
        // Docked, H, C and F1 are the main window's own items' keys already.
        for (QShortcut* shortcut : shortcuts_) {
            const int code = shortcut->key()[0].key();
            shortcut->setEnabled(isWindow() || !(code == Qt::Key_H || code == Qt::Key_C || code == Qt::Key_F1));
        }
        if (isWindow()) keysFrom_ = nullptr;
        ShowKeysTaken(false);
    }
    QWidget::changeEvent(event);
}

void CoachWindow::ShowKeysTaken(bool taken) {
    const bool before = !keys_->isHidden();
    keys_->setVisible(taken);
    if (taken && (!before || isWindow())) Q_EMIT keysTaken();
}

void CoachWindow::ShowNote(const QString& note) {
    note_->setText(Unbroken(note));
    note_->setAccessibleName(note);
    note_->setVisible(!note.isEmpty());
}

void CoachWindow::ShowChoices() {
    choices_->clear();
    for (std::size_t i = 0; i < view_.choices.size(); ++i) {
        const CoachChoice& c = view_.choices[i];
        const auto [direction, key] = WayTo(view_.position, c.spot);
        auto* row = new QTreeWidgetItem(
            choices_, QStringList{SpotName(c.spot), direction, key, FormatScore(c.expected), CostText(c, i == 0)});
        row->setData(0, Qt::UserRole, SpotName(c.spot));
        row->setData(4, Qt::UserRole, row->text(4));
        for (const int column : {3, 4}) row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    FitChoices();
    MarkHeld();
}

void CoachWindow::ShowHeld(SpotId spot) {
    held_ = spot;
    if (pages_->currentIndex() == kChoices) MarkHeld();
}

void CoachWindow::MarkHeld() {
    if (choices_->topLevelItemCount() == 0) return;
    QTreeWidgetItem* held = nullptr;
    for (int i = 0; i < choices_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = choices_->topLevelItem(i);
        const bool isHeld = held_ != kNoSpot && row->data(0, Qt::UserRole).toString() == SpotName(held_);
        QFont font = choices_->font();
        font.setBold(isHeld);
        for (int column = 0; column < choices_->columnCount(); ++column) {
            row->setBackground(column, isHeld ? QBrush(HeldRowColour()) : QBrush());
            row->setFont(column, font);
        }
        if (isHeld) held = row;
    }
    // The held row shows in its own colour, with nothing else chosen; else the best
    // shows chosen. Only a list that has the keys gets a current row: Qt's item views
    // tell a screen reader that their current row has the focus even in a window that
    // has none, which would pull the reader away from the game at every roll. A list
    // without one takes its first row when the player tabs into it.
    choices_->clearSelection();
    QTreeWidgetItem* chosen = held ? held : choices_->topLevelItem(0);
    if (choices_->hasFocus()) choices_->setCurrentItem(chosen, 0, QItemSelectionModel::NoUpdate);
    if (!held) chosen->setSelected(true);
}

QColor CoachWindow::HeldRowColour() {
    const QColor ring = HeldMarkColour();
    return QColor::fromRgbF(0.7f + 0.3f * ring.redF(), 0.7f + 0.3f * ring.greenF(), 0.7f + 0.3f * ring.blueF());
}

void CoachWindow::ShowWarning(std::optional<double> limit) {
    warning_->setVisible(limit.has_value());
    if (!limit) return;
    const QString text =
        QCoreApplication::translate("frmCoach", "Warn before costly moves: a choice that costs %1 or more, a mistake, is held until chosen again.")
            .arg(FormatScore(*limit));
    warning_->setText(Unbroken(text));
    warning_->setAccessibleName(text);
}

bool CoachWindow::choicesNarrow() const { return choices_->isColumnHidden(1); }

void CoachWindow::FitChoices() {
    // One line a choice where all five columns fit the list's width; else, in a narrow
    // window, the direction and key go under the spot's name, so the values stay in
    // sight with no sideways scrolling: the name breaks after its comma, a cost in
    // words at its middle space.
    const auto setNarrow = [&](bool narrow) {
        for (int i = 0; i < choices_->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = choices_->topLevelItem(i);
            const QString name = row->data(0, Qt::UserRole).toString();
            const QString cost = row->data(4, Qt::UserRole).toString();
            row->setText(0, narrow ? QStringLiteral("%1\n%2, %3").arg(QString(name).replace(QStringLiteral(", "), QStringLiteral(",\n")),
                                                                      row->text(1), row->text(2))
                                   : name);
            row->setText(4, narrow ? InTwoLines(cost) : cost);
            // A screen reader reads the cells as they are in the wide form.
            row->setData(0, Qt::AccessibleTextRole, name);
            row->setData(4, Qt::AccessibleTextRole, cost);
        }
        choices_->setColumnHidden(1, narrow);
        choices_->setColumnHidden(2, narrow);
    };
    setNarrow(false);
    int needs = 0;
    for (int column = 0; column < choices_->columnCount(); ++column)
        needs += std::max(static_cast<const QAbstractItemView*>(choices_)->sizeHintForColumn(column),
                          choices_->header()->sectionSizeHint(column));
    // The room the rows have, from the list's own width: on a resize the list is told
    // before its viewport has the new width.
    const QScrollBar* bar = choices_->verticalScrollBar();
    const int room = choices_->contentsRect().width() - (bar->isVisible() ? bar->sizeHint().width() : 0);
    if (needs > room) setNarrow(true);
}

bool CoachWindow::eventFilter(QObject* watched, QEvent* event) {
    // The list's own width decides its form, whenever the list is laid out anew.
    if (watched == choices_ && event->type() == QEvent::Resize) FitChoices();

    return QWidget::eventFilter(watched, event);
}

void CoachWindow::ShowThrows() {
    throws_->SetThrows(view_.throws, view_.expected);
    againstNow_->setText(Unbroken(
        QCoreApplication::translate("frmCoach",
                                    "Colour against the %1 expected now: green more, red less, pale yellow within %2. "
                                    "“none”: no move, roll again.")
            .arg(FormatScore(view_.expected), FormatScore(ThrowMap::StepLimits()[0]))));
    noMove_->setText(
        QCoreApplication::translate("frmCoach", "Chance of no move: %1 %").arg(std::lround(view_.noMoveChance * 100)));
}

void CoachWindow::LookAtReviews() {
    looking_ = true;
    reviews_->SetBackOffered(view_.stage != CoachView::Stage::Review);
    reviews_->ShowGameList();
    pages_->setCurrentIndex(kReview);
}

void CoachWindow::BackToTheGame() {
    looking_ = false;
    ShowView(view_);
    pages_->currentWidget()->setFocus();
}

void CoachWindow::OpenDecision(std::size_t decision) {
    if (reviews_->games().empty()) return;
    looking_ = true;
    reviews_->SetBackOffered(view_.stage != CoachView::Stage::Review);
    pages_->setCurrentIndex(kReview);
    reviews_->ShowGame(reviews_->games().size() - 1);
    reviews_->ShowDecision(decision);
}

QRect CoachPlace(const QRect& free, const QRect& main, const QRect& board, QSize wide, QSize narrow, int gap) {
    narrow = narrow.boundedTo(wide);
    const int height = std::min(wide.height(), free.height());
    const int y = std::clamp(main.top(), free.top(), std::max(free.top(), free.bottom() + 1 - height));
    const auto inside = [&](int x, int width) {
        return QRect(std::clamp(x, free.left(), std::max(free.left(), free.right() + 1 - width)), y, width, height);
    };
    const int roomRight = free.right() + 1 - (main.right() + 1 + gap), roomLeft = main.left() - gap - free.left();
    const int right = std::clamp(roomRight, narrow.width(), wide.width());
    const int left = std::clamp(roomLeft, narrow.width(), wide.width());
    const QRect places[] = {inside(main.right() + 1 + gap, right), inside(main.left() - gap - left, left)};
    const auto covered = [](const QRect& a, const QRect& b) {
        const QRect both = a.intersected(b);
        return both.isEmpty() ? 0 : both.width() * both.height();
    };
    const QRect* best = &places[0];
    for (const QRect& place : places) {
        const auto rank = [&](const QRect& r) { return std::tuple(covered(r, board), covered(r, main), -r.width()); };
        if (rank(place) < rank(*best)) best = &place;
    }
    return *best;
}

QSize CoachWindow::NarrowSize() const {
    // The narrow form of the choices with the widest texts any position gives (a spot's
    // name in its lines, any direction and key, the widest value and cost), measured
    // as the list measures its own columns.
    const QFontMetrics metrics(choices_->font());
    const auto widestLine = [&](const QString& now, const QString& text) {
        QString best = now;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(best)) best = line;
        return best;
    };
    QString name, value = FormatScore(18880), cost = value;  // above any expected final score
    for (SpotId spot = 0; spot < kSpots; ++spot)
        name = widestLine(name, SpotName(spot).replace(QStringLiteral(", "), QStringLiteral(",\n")));
    for (const DirectionKey& key : kDirectionKeys)
        name = widestLine(name, QCoreApplication::translate("Spoken", key.directionName) + QStringLiteral(", ") +
                                    QCoreApplication::translate("Spoken", key.keyName));
    for (const char* words : {"the best", "as good as the best"})
        cost = widestLine(cost, InTwoLines(QCoreApplication::translate("frmCoach", words)));
    QTreeWidget probe;
    probe.setFont(choices_->font());
    probe.setRootIsDecorated(false);
    probe.setColumnCount(choices_->columnCount());
    QStringList headers;
    for (int column = 0; column < choices_->columnCount(); ++column) headers << choices_->headerItem()->text(column);
    probe.setHeaderLabels(headers);
    new QTreeWidgetItem(&probe, QStringList{name, {}, {}, value, cost});
    // Its frame, and room for the scroll bar that a long list of three-line rows needs.
    int width = 2 * choices_->frameWidth() + choices_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, choices_);
    for (const int column : {0, 3, 4})
        width += std::max(static_cast<const QAbstractItemView&>(probe).sizeHintForColumn(column),
                          probe.header()->sectionSizeHint(column));
    const QMargins margins = layout()->contentsMargins();
    QSize narrow = minimumSizeHint().expandedTo(minimumSize());
    narrow.setWidth(std::max(narrow.width(), width + margins.left() + margins.right()));
    return narrow;
}

void CoachWindow::PlaceBeside(const QWidget& main) {
    const QScreen* screen = main.screen();
    const QRect beside = main.frameGeometry();
    const QRect free = screen ? screen->availableGeometry() : beside.united(QRect(beside.topRight(), wide_));
    const QWidget* board = main.findChild<QWidget*>(QStringLiteral("board"));
    const QRect boardOnScreen = board ? QRect(board->mapToGlobal(QPoint(0, 0)), board->size()) : beside;
    // The window system's frame around the window; before it is first shown, the one
    // around the main window, which the same window manager draws.
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty()) frame = beside.size() - main.size();
    const QRect place = CoachPlace(free, beside, boardOnScreen, wide_ + frame, NarrowSize() + frame);
    resize(place.size() - frame);
    move(place.topLeft());
}

}  // namespace marvolt
