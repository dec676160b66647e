#include "ui/access/board_accessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QHash>
#include <QStringList>

#include <array>
#include <vector>

#include "game/board.h"
#include "game/game.h"
#include "ui/board/board_canvas.h"
#include "ui/board/layout.h"
#include "ui/access/spoken.h"

namespace marvolt {

namespace {

// The board a widget of a main window belongs to: the canvas itself or the canvas the
// widget sits on; none elsewhere.
const BoardCanvas* CanvasOf(const QWidget* widget) {
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (const auto* canvas = qobject_cast<const BoardCanvas*>(widget)) return canvas;
    return nullptr;
}

// The game a widget of a main window shows; none outside a main window.
const Game* GameOf(const QWidget* widget) {
    const BoardCanvas* canvas = CanvasOf(widget);
    return canvas ? &canvas->game() : nullptr;
}

// The property that ReadAsDialog and ReadAsWindow set: the role the window is read as.
constexpr const char* kReadAs = "marvoltReadAs";

// ---- Reporting changes ----

// An interface that remembers what listeners last heard from it.
class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void ReportChanges() = 0;
};

// The live reporters by their widget; NotifyBoardChanged reaches them through this.
QHash<const QWidget*, Reporter*>& Reporters() {
    static QHash<const QWidget*, Reporter*> reporters;
    return reporters;
}

// ---- The dice ----

class DieAccessible : public QAccessibleWidget, public Reporter {
public:
    DieAccessible(QWidget* die, int box) : QAccessibleWidget(die, QAccessible::Graphic), key_(die), box_(box) {
        heard_ = text(QAccessible::Name);
        Reporters().insert(key_, this);
    }
    ~DieAccessible() override { Reporters().remove(key_); }

    QString text(QAccessible::Text t) const override {
        const Game* game = GameOf(widget());
        if (t == QAccessible::Name && game) return DieName(*game, box_);
        return QAccessibleWidget::text(t);
    }

    void ReportChanges() override {
        const QString name = text(QAccessible::Name);
        if (name == heard_) return;
        heard_ = name;
        QAccessibleEvent event(widget(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

private:
    const QWidget* key_;  // the widget may be half gone when this goes
    int box_;
    QString heard_;
};

// ---- The board ----

class BoardAccessible;

// A painted part of the board: no widget of its own, so it answers for itself and
// remembers what was last said of it.
class PaintedPart : public QAccessibleInterface {
public:
    explicit PaintedPart(BoardAccessible& board) : board_(board) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::State state() const override;

    // The part's box in the canvas, in pixels.
    virtual QRect Box() const = 0;

    void Remember() {
        heardName_ = text(QAccessible::Name);
        heardDescription_ = text(QAccessible::Description);
        heardDisabled_ = state().disabled;
    }
    void ReportChanges() {
        if (const QString name = text(QAccessible::Name); name != heardName_) {
            heardName_ = name;
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (const bool disabled = state().disabled; disabled != heardDisabled_) {
            heardDisabled_ = disabled;
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }
        if (const QString description = text(QAccessible::Description); description != heardDescription_) {
            heardDescription_ = description;
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }

protected:
    const Game* game() const;
    BoardCanvas* canvas() const;

private:
    BoardAccessible& board_;
    QString heardName_;
    QString heardDescription_;
    bool heardDisabled_ = false;
};

// One spot's click target: a button, pressed as the player clicks it.
class SpotAccessible : public PaintedPart, public QAccessibleActionInterface {
public:
    SpotAccessible(BoardAccessible& board, SpotId spot) : PaintedPart(board), spot_(spot) {}

    QString text(QAccessible::Text t) const override {
        const Game* g = game();
        if (!g) return {};
        // The state is in the name too, since flat review reads names only.
        if (t == QAccessible::Name) return SpotLabel(*g, spot_);
        if (t == QAccessible::Description) return SpotState(*g, spot_);
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state = PaintedPart::state();
        const Game* g = game();
        state.disabled = !g || !g->Offered(spot_);
        state.focusable = true;
        state.focused = canvas() && canvas()->hasFocus() && canvas()->focusSpot() == spot_;
        return state;
    }
    QRect Box() const override { return layout::SpotTargetBox(spot_).px().toRect(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        return state().disabled ? QStringList() : QStringList(pressAction());
    }
    void doAction(const QString& action) override {
        // The click the mouse makes, on an offered spot only: elsewhere it moves nothing.
        if (action == pressAction() && !state().disabled) Q_EMIT canvas()->targetClicked(spot_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    SpotId spot_;
};

// The compass: which directions the last roll permits, unless the wizard hides it.
class CompassAccessible : public PaintedPart {
public:
    using PaintedPart::PaintedPart;

    QString text(QAccessible::Text t) const override {
        const Game* g = game();
        if (t == QAccessible::Name) {
            const QString compass = QCoreApplication::translate("Spoken", "Compass");
            return g ? compass + QStringLiteral(", ") + CompassState(*g) : compass;
        }
        if (t == QAccessible::Description && g) return CompassState(*g);
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QRect Box() const override { return layout::SquareIn(layout::kShape1).toRect(); }
};

// What the game says aloud: a notification whose name is an announcement. Orca 43
// speaks a notification each time it is shown, while name and description changes
// reach it from Qt 6.4 without their text, so it says nothing of those. Orca drops a
// queued showing event when a later one of the same object waits behind it, and it
// reads the name when it gets to the event: the board takes turns among a few of
// these, so quick announcements are all heard, each with its own text.
class AnnouncerAccessible : public PaintedPart {
public:
    using PaintedPart::PaintedPart;

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? said_ : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QRect Box() const override { return {}; }

    void Say(const QString& text) {
        said_ = text;
        Remember();
        QAccessibleEvent event(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }

private:
    QString said_;
};

// The canvas: its real child widgets (the whole left half) as Qt sees them, then
// the compass, then the 90 spots in board order. The painted parts are made the
// first time anyone asks for them, and live as long as this interface.
class BoardAccessible : public QAccessibleWidget, public Reporter {
public:
    explicit BoardAccessible(BoardCanvas* canvas) : QAccessibleWidget(canvas), key_(canvas) {
        Reporters().insert(key_, this);
    }
    ~BoardAccessible() override {
        Reporters().remove(key_);
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    BoardCanvas* Canvas() const { return static_cast<BoardCanvas*>(widget()); }
    const Game* game() const { return GameOf(widget()); }

    int childCount() const override {
        return QAccessibleWidget::childCount() + (game() ? kPainted : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        if (!game() || index - widgets >= kPainted) return nullptr;
        return Painted(index - widgets);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < int(parts_.size()); ++i)
            if (parts_[i] == child) return QAccessibleWidget::childCount() + i;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The real widgets lie above everything painted, the wizard over the compass.
        for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* widget = QAccessibleWidget::child(i);
            if (widget && !widget->state().invisible && widget->rect().contains(x, y)) return widget;
        }
        if (!game()) return nullptr;
        const SpotId spot = layout::SpotAtPoint(Canvas()->mapFromGlobal(QPointF(x, y)));
        if (spot != kNoSpot) return Painted(kFirstSpot + spot);
        PaintedPart* compass = Painted(kCompass);
        return compass->rect().contains(x, y) ? compass : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const SpotId spot = FocusedSpot();
        return spot == kNoSpot ? QAccessibleWidget::focusChild() : Painted(kFirstSpot + spot);
    }

    void ReportChanges() override {
        // Until someone asks for the painted parts, no one has heard anything of them.
        for (PaintedPart* part : parts_) part->ReportChanges();
        // The focus moves among the painted spots: tell it after the canvas's own focus.
        if (const SpotId focused = FocusedSpot(); focused != heardFocus_) {
            heardFocus_ = focused;
            if (focused != kNoSpot) {
                QAccessibleEvent event(Painted(kFirstSpot + focused), QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
        }
    }

    void Announce(const QString& text) {
        nextAnnouncer_ = (nextAnnouncer_ + 1) % kAnnouncers;
        static_cast<AnnouncerAccessible*>(Painted(kFirstAnnouncer + nextAnnouncer_))->Say(text);
    }

private:
    static constexpr int kCompass = 0;
    static constexpr int kFirstSpot = 1;
    static constexpr int kFirstAnnouncer = kFirstSpot + kSpots;
    static constexpr int kAnnouncers = 4;
    static constexpr int kPainted = kFirstAnnouncer + kAnnouncers;

    SpotId FocusedSpot() const {
        const BoardCanvas* canvas = Canvas();
        return game() && canvas->hasFocus() ? canvas->focusSpot() : kNoSpot;
    }

    PaintedPart* Painted(int index) const {
        if (parts_.empty()) {
            auto& self = const_cast<BoardAccessible&>(*this);
            parts_.reserve(kPainted);
            parts_.push_back(new CompassAccessible(self));
            for (SpotId spot = 0; spot < kSpots; ++spot) parts_.push_back(new SpotAccessible(self, spot));
            for (int i = 0; i < kAnnouncers; ++i) parts_.push_back(new AnnouncerAccessible(self));
            // Qt's cache owns them from here on; the ids hand them back when the board goes.
            for (PaintedPart* part : parts_) {
                part->Remember();
                ids_.push_back(QAccessible::registerAccessibleInterface(part));
            }
        }
        return parts_[index];
    }

    const QWidget* key_;  // the widget may be half gone when this goes
    mutable std::vector<PaintedPart*> parts_;
    mutable std::vector<QAccessible::Id> ids_;
    SpotId heardFocus_ = kNoSpot;
    int nextAnnouncer_ = 0;
};

bool PaintedPart::isValid() const { return board_.isValid() && board_.game(); }
QWindow* PaintedPart::window() const { return board_.window(); }
QAccessibleInterface* PaintedPart::parent() const { return &board_; }
const Game* PaintedPart::game() const { return board_.game(); }
BoardCanvas* PaintedPart::canvas() const { return board_.Canvas(); }

QRect PaintedPart::rect() const {
    const BoardCanvas* board = canvas();
    if (!board) return {};
    const QRect box = Box();
    return QRect(board->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::State PaintedPart::state() const {
    QAccessible::State state;
    const BoardCanvas* board = canvas();
    state.invisible = !board || !board->isVisible();
    return state;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(BoardCanvas::staticMetaObject.className()))
        return new BoardAccessible(static_cast<BoardCanvas*>(widget));
    // The help windows and the closing window are read out as dialogs when they open,
    // the Coach window as a window of its own.
    if (const QVariant role = widget->property(kReadAs); widget->isWindow() && role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    // The dice are plain widgets that paint a face; their names tell them apart.
    if (className == QLatin1String("QWidget") && CanvasOf(widget)) {
        if (widget->objectName() == QLatin1String("pctDie")) return new DieAccessible(widget, 0);
        if (widget->objectName() == QLatin1String("pctDie2")) return new DieAccessible(widget, 1);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() { QAccessible::installFactory(&Factory); }

void ReadAsDialog(QWidget& window) { window.setProperty(kReadAs, int(QAccessible::Dialog)); }

void ReadAsWindow(QWidget& window) { window.setProperty(kReadAs, int(QAccessible::Window)); }

void Announce(QWidget* window, const QString& text) {
    BoardCanvas* canvas = window ? window->findChild<BoardCanvas*>() : nullptr;
    if (!canvas || text.isEmpty()) return;
    if (auto* board = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(canvas)))
        board->Announce(text);
}

void NotifyBoardChanged(QWidget* board) {
    if (!board) return;
    const QWidget* window = board->window();
    // A listener may ask for new interfaces while it hears an event: work from a copy.
    const QHash<const QWidget*, Reporter*> reporters = Reporters();
    for (auto it = reporters.begin(); it != reporters.end(); ++it) {
        if (it.key()->window() != window) continue;
        if (Reporter* reporter = Reporters().value(it.key()); reporter == it.value()) reporter->ReportChanges();
    }
}

} // namespace marvolt
