#include "ui/coach/second_try.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/access/board_accessible.h"
#include "ui/access/desktop_bell.h"
#include "ui/access/spoken.h"
#include "ui/board/board_canvas.h"
#include "ui/board/die_face.h"
#include "ui/board/direction_keys.h"
#include "ui/board/layout.h"
#include "ui/board/spot_marks.h"
#include "ui/coach/review_board.h"
#include "ui/coach/review_words.h"

namespace marvolt {

namespace {

// The rings of the choice and of the best over the board.
class Rings : public QWidget {
public:
    Rings(const SecondTry& page, QWidget* parent) : QWidget(parent), page_(page) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (page_.chosen() == kNoSpot) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        const SpotId best = page_.decision().best;
        painter.setPen(QPen(ReviewBoard::BestColour(), 2.5));
        painter.drawEllipse(MarkRing(best).adjusted(-2, -2, 2, 2));
        if (page_.chosen() != best) {
            painter.setPen(QPen(ReviewBoard::MadeColour(), 2.5, Qt::DashLine));
            painter.drawEllipse(MarkRing(page_.chosen()).adjusted(-2, -2, 2, 2));
        }
    }

private:
    const SecondTry& page_;
};

// The empty part of the left half below the compass, where the game writes its
// messages: the coach's verdict goes there, in the frame's pixels.
QRect VerdictBox() {
    const QRectF compass = layout::SquareIn(layout::kShape1);
    const QRect shown = SecondTry::Shown();
    return QRect(int(compass.left()), int(compass.bottom()) + 16, int(compass.width()),
                 shown.bottom() - int(compass.bottom()) - 24)
        .translated(-shown.topLeft());
}

} // namespace

QRect SecondTry::Shown() {
    // From the compass's left edge to the board frame's right, and from the top of
    // the window (the dice) to the frame's foot.
    const QRectF compass = layout::SquareIn(layout::kShape1), frame = layout::kBoardFrame.px();
    return QRect(QPoint(int(compass.left()) - 8, 0), QPoint(int(frame.right()) + 2, int(frame.bottom()) + 2));
}

SecondTry::SecondTry(QWidget* parent) : QWidget(parent) {
    setObjectName("pagSecondTry");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel;
    title_->setObjectName("lblSecondTry");
    title_->setWordWrap(true);
    layout->addWidget(title_);
    frame_ = new QWidget;
    frame_->setObjectName("picSecondTry");
    frame_->setFixedSize(Shown().size());
    layout->addWidget(frame_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    verdict_ = new QLabel(frame_);
    verdict_->setObjectName("lblSecondTryVerdict");
    verdict_->setGeometry(VerdictBox());
    verdict_->setWordWrap(true);
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    verdict_->setFocusPolicy(Qt::TabFocus);
    // The message lines' black on the window's grey, whatever the desktop's colours.
    QPalette palette = verdict_->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    verdict_->setPalette(palette);
}

SecondTry::~SecondTry() {
    // The board and the dice read the game: they go first.
    delete canvas_;
}

void SecondTry::Start(const ReviewedChoice& decision) {
    decision_ = decision;
    chosen_ = kNoSpot;
    delete canvas_;
    game_ = std::make_unique<Game>(seams_, decision_.before);
    canvas_ = new BoardCanvas(*game_, frame_);
    canvas_->setObjectName("picSecondTryBoard");
    canvas_->setGeometry(QRect(-Shown().topLeft(), layout::kWindow.px().size().toSize()));
    canvas_->SetCoachMarks(true);
    canvas_->SetFocusSpot(FocusSpot(*game_));
    canvas_->setFocusPolicy(Qt::StrongFocus);
    canvas_->installEventFilter(this);
    connect(canvas_, &BoardCanvas::targetClicked, this, [this](SpotId spot) { Choose(spot); });
    for (int box = 0; box < 2; ++box) {
        auto* die = new DieView(*game_, box, canvas_);
        die->setObjectName(box == 0 ? "pctDie" : "pctDie2");
        die->setGeometry(QRect(layout::WidgetBox(box == 0 ? "pctDie" : "pctDie2")->px().topLeft().toPoint(), QSize(32, 32)));
    }
    rings_ = new Rings(*this, canvas_);
    rings_->setGeometry(canvas_->rect());
    canvas_->show();
    verdict_->raise();
    title_->setText(QCoreApplication::translate("frmCoach", "Second try at roll %1: choose as you would in the game, by a click or a key.")
                        .arg(decision_.roll));
    verdict_->clear();
    verdict_->setAccessibleName({});
}

QString SecondTry::Opening() const {
    if (!game_) return {};
    return QCoreApplication::translate("frmCoach", "Second try at roll %1.").arg(decision_.roll) + QLatin1Char(' ') + RollSaid(*game_);
}

bool SecondTry::Choose(SpotId spot) {
    if (!game_ || spot == kNoSpot || !game_->Offered(spot)) {
        RingDesktopBell();
        return false;
    }
    chosen_ = spot;
    ShowVerdict();
    return true;
}

QStringList SecondTry::VerdictLines() const {
    if (chosen_ == kNoSpot) return {};
    QStringList lines{ReviewLine(WithChoice(decision_, chosen_))};
    if (chosen_ == decision_.made) {
        lines << QCoreApplication::translate("frmCoach", "It is the choice you made in the game.");
    } else if (decision_.before.positionSpot == kNoSpot) {
        lines << QCoreApplication::translate("frmCoach", "In the game you chose start circle %1.").arg(decision_.made % kColumns + 1);
    } else {
        const auto [way, key] = WayTo(decision_.before.positionSpot, decision_.made);
        lines << QCoreApplication::translate("frmCoach", "In the game you chose %1 (%2) to %3.").arg(way, key, SpotName(decision_.made));
    }
    return lines;
}

QString SecondTry::Verdict() const { return VerdictLines().join(QLatin1Char(' ')); }

void SecondTry::ShowVerdict() {
    // A paragraph a sentence, under the compass where the game writes its messages.
    verdict_->setText(VerdictLines().join(QStringLiteral("\n\n")));
    verdict_->setAccessibleName(Verdict());
    rings_->update();
    // Shown at once, not at the event loop's next turn: the player waits for nothing.
    verdict_->repaint();
    rings_->repaint();
    Q_EMIT said(Verdict());
}

namespace {

bool IsChooseKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

bool SecondTry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::ShortcutOverride && game_) {
        // The try's board answers the game's own keys itself: the Coach window's way of
        // passing them on to the game in play does not take them from it.
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.modifiers() & ~Qt::KeypadModifier) return false;
        if (IsChooseKey(key) || ReadBoardKey(key, game_->state().positionSpot)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (watched == canvas_ && event->type() == QEvent::KeyPress && game_) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (IsChooseKey(key)) {
            // Enter on the focused spot chooses it, as on the game's board.
            if (const SpotId spot = canvas_->focusSpot(); spot != kNoSpot && game_->Offered(spot)) {
                Choose(spot);
                return true;
            }
            return false;
        }
        const std::optional<BoardKey> board = ReadBoardKey(key, game_->state().positionSpot);
        if (!board) return false;
        if (board->spot != kNoSpot && game_->Offered(board->spot)) {
            Choose(board->spot);
        } else {
            // As the game says it: the rules' own refusal, on a copy of the position.
            Game copy(seams_, game_->state());
            const Outcome outcome = copy.ClickTarget(board->spot);
            RingDesktopBell();
            const QString why = RefusalSaid(outcome, board->direction ? &board->direction->direction : nullptr);
            verdict_->setText(why);
            verdict_->setAccessibleName(why);
            Q_EMIT said(why);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace marvolt
