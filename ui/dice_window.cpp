#include "ui/dice_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <thread>

#include "ui/board/art_paint.h"
#include "ui/access/board_accessible.h"
#include "ui/board/board_canvas.h"
#include "ui/board/die_face.h"
#include "ui/board/direction_keys.h"
#include "ui/board/fonts.h"
#include "ui/coach/coach_session.h"
#include "ui/coach/followed_game.h"
#include "ui/coach/hint_marks.h"
#include "ui/coach/search_worker.h"
#include "ui/board/keyboard_focus.h"
#include "ui/board/left_half.h"
#include "ui/board/layout.h"
#include "ui/access/messages.h"
#include "ui/access/spoken.h"
#include "ui/board/window_parts.h"
#include "ui/window_seams.h"

namespace marvolt {

namespace {

// What the player gives: the mouse, the wheel, the keys, touch, a context menu.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

DiceWindow::DiceWindow(Seams* world, QWidget* parent)
    : QMainWindow(parent),
      seams_(std::make_unique<WindowSeams>(world, [this] { PaintFrame(); })),
      game_(std::make_unique<Game>(*seams_)) {
    setObjectName("frmDice");
    setAttribute(Qt::WA_DeleteOnClose);
    // Its texts are in the language the game speaks; the window's name is their context.
    setWindowTitle(QCoreApplication::translate("frmDice", layout::kCaption.data()));
    setWindowIcon(WindowIcon());
    followed_ = new FollowedGame(*this, *game_, record_, rolling_);
    connect(this, &DiceWindow::rendered, followed_, &FollowedGame::rendered);
    connect(this, &DiceWindow::refused, followed_, &FollowedGame::refused);
    connect(this, &DiceWindow::warned, followed_, [this](const QString& warning) {
        Q_EMIT followed_->warned(warning, held_.spot());
    });
    connect(followed_, &FollowedGame::keyGiven, this, &DiceWindow::TakeKey);

    hintSearch_ = new SearchWorker(this);
    hintBudget_ = hint::ShippedBudget(int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)));
    connect(hintSearch_, &SearchWorker::done, this, [this](const std::optional<hint::Hint>& hint) {
        if (hint) ShowHint(*hint);
    });
    board_ = new BoardCanvas(*game_, this);
    board_->setAccessibleName(QCoreApplication::translate("Spoken", "Board"));
    setCentralWidget(board_);
    BuildMenus();
    BuildLeftHalf(board_);
    connect(board_, &BoardCanvas::targetClicked, this, &DiceWindow::ClickSpot);
    // A screen reader hears where the board's focus went, as after every render.
    connect(board_, &BoardCanvas::focusChanged, this, [this] { NotifyBoardChanged(board_); });
    // Keys reach whichever of these has the focus; the window answers them all alike.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    // Roll, Yes, No and the board's spot show the focus to a player of the keyboard.
    WatchKeyboardFocus();

    const QRect window = layout::kWindow.px().toRect();
    board_->setMinimumSize(0, 0);
    resize(window.width(), window.height() + menuBar()->sizeHint().height());
    move(window.topLeft());
    Render();
}

DiceWindow::~DiceWindow() {
    if (rolling_) qApp->removeEventFilter(this);
    // The board and the widgets on it, and the coach's view of the game, read the game:
    // they go before it does.
    delete followed_;
    delete board_;
    board_ = nullptr;
}

void DiceWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    bar->setAccessibleName(QCoreApplication::translate("Spoken", "Menu bar"));
    QMenu* game = bar->addMenu(QCoreApplication::translate("frmDice", "&Game"));
    game->setObjectName("mnuGame");
    game->setAccessibleName(game->title().remove(QLatin1Char('&')));
    QAction* restart = game->addAction(QCoreApplication::translate("frmDice", "&Restart"));
    restart->setObjectName("mnuGameRestart");
    QAction* hint = game->addAction(QCoreApplication::translate("frmDice", "&Hint"));
    hint->setObjectName("mnuGameHint");
    hint->setShortcut(Qt::Key_H);
    hint->setShortcutContext(Qt::WindowShortcut);
    // The coach and its warning are the program's, not the game's: the program sets
    // them on every new window and hears when the player turns them.
    coach_ = game->addAction(QCoreApplication::translate("frmDice", "&Coach"));
    coach_->setObjectName("mnuGameCoach");
    coach_->setCheckable(true);
    coach_->setShortcut(Qt::Key_C);
    coach_->setShortcutContext(Qt::WindowShortcut);
    warn_ = game->addAction(QCoreApplication::translate("frmDice", "&Warn before costly moves"));
    warn_->setObjectName("mnuGameWarn");
    warn_->setCheckable(true);
    QAction* exit = game->addAction(QCoreApplication::translate("frmDice", "E&xit"));
    exit->setObjectName("mnuGameExit");
    QMenu* help = bar->addMenu(QCoreApplication::translate("frmDice", "&Help"));
    help->setObjectName("mnuHelp");
    help->setAccessibleName(help->title().remove(QLatin1Char('&')));
    QAction* howTo = help->addAction(QCoreApplication::translate("frmDice", "How to &Play"));
    howTo->setObjectName("mnuHelpHowto");
    howTo->setShortcut(Qt::Key_F1);
    howTo->setShortcutContext(Qt::WindowShortcut);
    QAction* scoring = help->addAction(QCoreApplication::translate("frmDice", "&Scoring"));
    scoring->setObjectName("mnuHelpScore");
    QAction* about = help->addAction(QCoreApplication::translate("frmDice", "&About Marvolt Wizard"));
    about->setObjectName("mnuHelpAbout");

    connect(restart, &QAction::triggered, this, &DiceWindow::restartRequested);
    connect(hint, &QAction::triggered, this, &DiceWindow::AskHint);
    connect(coach_, &QAction::toggled, this, &DiceWindow::coachToggled);
    connect(warn_, &QAction::toggled, this, &DiceWindow::warningToggled);
    connect(exit, &QAction::triggered, this, &DiceWindow::exitRequested);
    connect(howTo, &QAction::triggered, this, &DiceWindow::howToPlayRequested);
    connect(scoring, &QAction::triggered, this, &DiceWindow::scoringRequested);
    connect(about, &QAction::triggered, this, &DiceWindow::aboutRequested);
    // A menu opened or a command given, by the mouse, a key or an access key, is
    // something else than the held move's click: the move is let go.
    for (QMenu* menu : {game, help}) {
        connect(menu, &QMenu::aboutToShow, this, &DiceWindow::LetHeldMoveGo);
        connect(menu, &QMenu::triggered, this, &DiceWindow::LetHeldMoveGo);
    }
}

void DiceWindow::BuildLeftHalf(QWidget* client) {
    const LeftHalf half = marvolt::BuildLeftHalf(*client, *game_);
    cmdRoll_ = half.roll;
    pctDie_ = half.die;
    pctDie2_ = half.die2;
    pctWiz_ = half.wizard;
    txtScore_ = half.score;
    lblInstructions_ = half.instructions;
    lblEnd_ = half.end;
    lblAgain_ = half.again;
    cmdYes_ = half.yes;
    cmdNo_ = half.no;
    connect(cmdRoll_, &QPushButton::clicked, this, &DiceWindow::Roll);
    connect(cmdYes_, &QPushButton::clicked, this, &DiceWindow::restartRequested);
    connect(cmdNo_, &QPushButton::clicked, this, &DiceWindow::exitRequested);
    cmdRoll_->setFocus();
}

void DiceWindow::Render() {
    const GameState& g = game_->state();
    cmdRoll_->setEnabled(g.cmdRollEnabled);
    pctWiz_->setVisible(g.pctWizVisible);
    txtScore_->setText(QString::fromStdString(g.txtScore));
    lblInstructions_->setText(MessageText(g.instructionsMessage, g.lblInstructions));
    lblEnd_->setText(MessageText(g.endMessage, g.lblEnd));
    lblAgain_->setVisible(g.lblAgainVisible);
    cmdYes_->setVisible(g.cmdYesVisible);
    cmdNo_->setVisible(g.cmdNoVisible);
    pctDie_->update();
    pctDie2_->update();
    board_->update();
    PlaceFocus();
    NotifyBoardChanged(board_);
    Q_EMIT rendered();
}

void DiceWindow::SetCoach(bool on, bool warn) {
    const QSignalBlocker quiet(coach_), quietToo(warn_);
    coach_->setChecked(on);
    warn_->setChecked(warn);
    board_->SetCoachMarks(on);
    // The warning gone, nothing shows a held move any more: it goes too.
    if (!warn) LetHeldMoveGo();
}

void DiceWindow::PlaceFocus() {
    // Roll holds the focus while it is enabled; else the board, on the ball's spot or
    // the first offered one; at the end of the game, Yes.
    const Game& g = *game_;
    const bool onBoard = !g.state().cmdRollEnabled && !g.IsOver();
    board_->SetFocusSpot(onBoard ? FocusSpot(g) : kNoSpot);
    if (g.IsOver()) {
        if (!cmdNo_->hasFocus()) cmdYes_->setFocus();
    } else if (g.state().cmdRollEnabled) {
        cmdRoll_->setFocus();
    } else {
        board_->setFocus();
    }
}

void DiceWindow::PaintFrame() {
    // The compass was unlit before the first frame; show that once, then only the dice.
    if (!compassPainted_) {
        compassPainted_ = true;
        board_->repaint();
    }
    pctDie_->repaint();
    pctDie2_->repaint();
}

void DiceWindow::Roll() {
    // A closed window is deleted at the event loop's next turn, which the roll's own
    // flush below would be: a click still queued for it rolls nothing.
    if (rolling_ || closingForGood_ || !game_->state().cmdRollEnabled) return;
    LetHeldMoveGo();
    // The roll blocks for its sixteen frames. Input the window system queues meanwhile
    // is swallowed by the filter, also in the flush at the end, so it is never handled.
    DropHint();
    rolling_ = true;
    compassPainted_ = false;
    qApp->installEventFilter(this);
    cmdRoll_->setEnabled(false);
    cmdRoll_->repaint();
    record_.RollDice(*game_);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    rolling_ = false;
    // Said before the focus moves, so the roll is heard before the spot the focus lands on.
    Announce(this, RollSaid(*game_));
    Render();
    if (closeAfterRoll_) close();
}

void DiceWindow::ClickSpot(SpotId spot) {
    if (rolling_) return;
    if (const std::optional<QString> warning = held_.Hold(spot, game_->Offered(spot))) {
        board_->SetHeldSpot(spot);
        Announce(this, *warning);
        Q_EMIT warned(*warning);
        return;
    }
    DropHint();
    const Outcome outcome = record_.ClickTarget(*game_, spot);
    if (outcome.kind == Outcome::Kind::Refused) {
        Refuse(RefusalSaid(outcome, nullptr));
    } else if (outcome.Acted()) {
        Announce(this, MoveSaid(*game_, outcome));
        Q_EMIT chose(spot);
    }
    Render();
}

void DiceWindow::MoveLetGo() {
    if (board_) board_->SetHeldSpot(kNoSpot);  // gone already while the window is deleted
    Q_EMIT warned(QString());
}

void DiceWindow::Refuse(const QString& reason) {
    LetHeldMoveGo();
    Announce(this, reason);
    Q_EMIT refused(reason);
}

void DiceWindow::AskHint() {
    LetHeldMoveGo();
    if (rolling_ || game_->IsOver()) {
        seams_->Beep();
        return;
    }
    if (coachHints_) coachHints_->AskHint();
    else hintSearch_->Start(hint::CompactGame::From(game_->state()), AnalyserOf(hintBudget_));
}

void DiceWindow::SetCoachHints(CoachSession* coach) {
    if (coach == coachHints_) return;
    // A hint asked of the coach before goes with it; one shown stays until the next action.
    if (coachHints_) coachHints_->DropHint();
    disconnect(coachHintsLink_);
    coachHints_ = coach;
    if (coach) coachHintsLink_ = connect(coach, &CoachSession::hintFound, this, &DiceWindow::ShowHint);
}

void DiceWindow::ShowHint(const hint::Hint& hint) {
    hint_ = hint;
    board_->ShowHint(PlaceHint(hint));
    hintSpeech_ = HintSpeech(hint, game_->state());
    Announce(this, hintSpeech_);
}

void DiceWindow::DropHint() {
    hintSearch_->Cancel();
    if (coachHints_) coachHints_->DropHint();
    hint_.reset();
    board_->ShowHint(std::nullopt);
}

void DiceWindow::TakeKey(const QKeySequence& sequence) {
    if (rolling_ || sequence.isEmpty()) return;
    // A menu command's shortcut works only where the menus are: its action is triggered.
    for (QAction* action : findChildren<QAction*>())
        if (action->shortcut() == sequence && action->isEnabled()) {
            action->trigger();
            return;
        }
    const QKeyCombination combination = sequence[0];
    QKeyEvent key(QEvent::KeyPress, int(combination.key()), combination.keyboardModifiers());
    if (!HandleKey(key)) LetHeldMoveGo();
}

bool DiceWindow::HandleKey(QKeyEvent& key) {
    const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::KeypadModifier;
    if (others != Qt::NoModifier) return false;  // Alt and the access keys are the menus' and buttons'

    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space) {
        // Roll is the window's default button, unless Yes or No holds the focus: this
        // window's focus, never a button of another window that holds the program's.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused != cmdRoll_ && focused->isVisible() && focused->isEnabled()) {
            if (key.key() == Qt::Key_Space) return false;  // the button clicks itself
            focused->animateClick();
            return true;
        }
        // On the board, an offered spot that holds the focus is clicked, as a button is.
        // The window's focus, also while another window of the program has the keys.
        if (const SpotId spot = board_->focusSpot();
            focusWidget() == board_ && spot != kNoSpot && game_->state().targetEnabled[spot]) {
            ClickSpot(spot);
            return true;
        }
        if (cmdRoll_->isEnabled()) cmdRoll_->click();
        else Refuse(RollRefusalSaid(record_.RollDice(*game_)));
        return true;
    }

    const std::optional<BoardKey> board = ReadBoardKey(key, game_->state().positionSpot);
    if (!board) return false;
    // A key is a click on that spot's target; where there is none to click, the game
    // says why and the window beeps.
    if (board->spot != kNoSpot && game_->state().targetEnabled[board->spot]) {
        ClickSpot(board->spot);
        return true;
    }
    const Outcome outcome = record_.ClickTarget(*game_, board->spot);
    seams_->Beep();
    Refuse(RefusalSaid(outcome, board->direction ? &board->direction->direction : nullptr));
    return true;
}

bool DiceWindow::eventFilter(QObject* watched, QEvent* event) {
    // While the dice roll the filter is on the whole program, and swallows the input.
    if (rolling_) return IsInput(event->type()) || QMainWindow::eventFilter(watched, event);
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        // Keys reach whichever widget has the focus; the window answers them all alike.
        if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event))) return true;
        held_.Watch(watched, *event, board_);
    }
    return QMainWindow::eventFilter(watched, event);
}

void DiceWindow::Discard() {
    closingForGood_ = true;
    close();
}

void DiceWindow::closeEvent(QCloseEvent* event) {
    if (rolling_) {
        // Never while the dice roll: the game would be gone under the roll's feet.
        event->ignore();
        closeAfterRoll_ = true;
        return;
    }
    event->accept();
    if (!closingForGood_) {
        closingForGood_ = true;
        Q_EMIT closedByPlayer();
    }
}

} // namespace marvolt
