#include "monkey/monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <unordered_map>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "common/invariants.h"
#include "game/forced_seams.h"
#include "common/state_diff.h"
#include "game/play_helpers.h"
#include "hint/search.h"
#include "hint/value_table.h"
#include "ui/windows/about_window.h"
#include "ui/app.h"
#include "ui/board/board_canvas.h"
#include "ui/coach/coach_session.h"
#include "ui/coach/course_graph.h"
#include "ui/coach/coach_window.h"
#include "ui/coach/review_panel.h"
#include "ui/coach/second_try.h"
#include "ui/dice_window.h"
#include "ui/board/direction_keys.h"
#include "ui/windows/exit_window.h"
#include "ui/windows/help_window.h"
#include "ui/coach/hint_marks.h"
#include "ui/board/layout.h"
#include "ui/coach/review_board.h"
#include "ui/access/spoken.h"

namespace marvolt::test {
namespace {

QRgb RgbValue(Palette p) {
    const Rgb c = RgbOf(p);
    return qRgb(c.r, c.g, c.b);
}
const QRgb kYellow = RgbValue(Palette::Yellow);
const QRgb kBlue = RgbValue(Palette::LightBlue);

// ---------------------------------------------------------------- the board's pixels

// Where a grab of the main window's client area shows each spot's colour and each
// path line, worked out once from the layout tables: for a spot, a pixel well inside
// its circle that no path line crosses; for a line, a few of its pixels that no other
// line and no circle covers. The lines are drawn here as the board draws them,
// a pixel wide and aliased, from the same table.
struct BoardProbes {
    QSize size;
    std::array<QPoint, kSpots> spots{};
    std::array<std::vector<QPoint>, kPathLines> lines;
    QRect score;  // inside the score box's frame, in the score box
    QRect reach;  // every pixel above lies in here
    std::string problem;  // the layout leaves something unreadable
};

const BoardProbes& Probes() {
    static const BoardProbes probes = [] {
        BoardProbes p;
        p.size = layout::kWindow.px().toRect().size();
        const int w = p.size.width(), h = p.size.height();
        std::vector<std::uint8_t> lineCover(w * h, 0);
        std::vector<bool> circle(w * h, false);
        std::array<std::vector<QPoint>, kPathLines> pixels;
        for (int l = 0; l < kPathLines; ++l) {
            const QLineF line = layout::PathLineEnds(l).px().translated(0.5, 0.5);
            const QRect near = QRectF(line.p1(), line.p2()).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
            QImage image(p.size, QImage::Format_RGB32);
            image.fill(Qt::black);
            {
                QPainter painter(&image);
                painter.setPen(QPen(Qt::white, 1));
                painter.drawLine(line);
            }
            for (int y = std::max(0, near.top()); y <= std::min(h - 1, near.bottom()); ++y)
                for (int x = std::max(0, near.left()); x <= std::min(w - 1, near.right()); ++x)
                    if (image.pixel(x, y) == qRgb(255, 255, 255)) {
                        pixels[l].push_back({x, y});
                        ++lineCover[y * w + x];
                    }
        }
        for (SpotId id = 0; id < kSpots; ++id) {
            const QRect box = layout::CircleIn(layout::SpotCircleBox(id)).toAlignedRect().adjusted(-1, -1, 1, 1);
            for (int y = std::max(0, box.top()); y <= std::min(h - 1, box.bottom()); ++y)
                for (int x = std::max(0, box.left()); x <= std::min(w - 1, box.right()); ++x) circle[y * w + x] = true;
        }
        for (int l = 0; l < kPathLines; ++l) {
            std::vector<QPoint> own;
            for (const QPoint& px : pixels[l])
                if (lineCover[px.y() * w + px.x()] == 1 && !circle[px.y() * w + px.x()]) own.push_back(px);
            if (own.empty()) {
                p.problem += "path line " + std::to_string(l) + " has no pixel of its own\n";
                continue;
            }
            for (const std::size_t i : {own.size() / 4, own.size() / 2, own.size() * 3 / 4})
                if (p.lines[l].empty() || p.lines[l].back() != own[i]) p.lines[l].push_back(own[i]);
        }
        for (SpotId id = 0; id < kSpots; ++id) {
            const QRectF c = layout::CircleIn(layout::SpotCircleBox(id));
            const double reach = c.width() / 2 - 2.5;  // clear of the antialiased border
            std::optional<QPoint> found;
            for (double r = 0; r <= reach && !found; r += 1)
                for (const QPointF d : {QPointF(0, 0), QPointF(r, 0), QPointF(-r, 0), QPointF(0, r), QPointF(0, -r)}) {
                    const QPoint px = (c.center() + d - QPointF(0.5, 0.5)).toPoint();
                    if (!lineCover[px.y() * w + px.x()]) {
                        found = px;
                        break;
                    }
                }
            if (found) p.spots[id] = *found;
            else p.problem += std::string(Board::Get().spot(id).name) + " has no clear pixel\n";
        }
        for (const QPoint& px : p.spots) p.reach |= QRect(px, QSize(1, 1));
        for (const auto& line : p.lines)
            for (const QPoint& px : line) p.reach |= QRect(px, QSize(1, 1));
        p.score = QRect(QPoint(0, 0), layout::WidgetBox("txtScore")->px().toRect().size()).adjusted(3, 3, -3, -3);
        return p;
    }();
    return probes;
}

// The score box's pixels belong to its text: the same text always shows the same
// pixels, and two texts never show the same ones.
class ScorePictures {
public:
    std::string Check(const QImage& box, const std::string& text) {
        const QRect& r = Probes().score;
        std::size_t hash = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            hash = qHashBits(box.constScanLine(y) + r.left() * 4, r.width() * 4, hash);
        const auto byText = textToPicture_.find(text);
        if (byText != textToPicture_.end() && byText->second != hash)
            return "the score box shows other pixels for \"" + text + "\" than before";
        const auto byPicture = pictureToText_.find(hash);
        if (byPicture != pictureToText_.end() && byPicture->second != text)
            return "the score box shows \"" + byPicture->second + "\" where the score is \"" + text + "\"";
        textToPicture_.emplace(text, hash);
        pictureToText_.emplace(hash, text);
        return {};
    }

private:
    std::unordered_map<std::string, std::size_t> textToPicture_;
    std::unordered_map<std::size_t, std::string> pictureToText_;
};

// `shot` is the board from the top-left corner of the probes' reach, `scoreBox` the score
// box; `marks` are where a hint's ring and scores lie over the board, which hide what
// is under them.
std::string BoardProblems(const QImage& shot, const QLineEdit& scoreBox, const QImage& scorePixels,
                          const GameState& s, const std::vector<QRectF>& marks, ScorePictures& scores) {
    const BoardProbes& p = Probes();
    if (!p.problem.empty()) return p.problem;
    std::string out;
    const Board& board = Board::Get();
    const QPoint origin = p.reach.topLeft();
    for (SpotId id = 0; id < kSpots; ++id) {
        if (shot.pixel(p.spots[id] - origin) != RgbValue(s.spotColour[id]))
            out += std::string(board.spot(id).name) + " shows another colour than palette " +
                   std::to_string(int(s.spotColour[id])) + "\n";
    }
    for (int l = 0; l < kPathLines; ++l) {
        const PathLineState& line = s.pathLines[l];
        for (const QPoint& px : p.lines[l]) {
            if (std::any_of(marks.begin(), marks.end(), [&](const QRectF& m) { return m.contains(px); })) continue;
            const QRgb shown = shot.pixel(px - origin);
            if (line.visible ? shown != RgbValue(line.colour) : shown == kYellow || shown == kBlue) {
                out += "path line " + std::to_string(l) + (line.visible ? " not shown in its colour\n" : " shown though hidden\n");
                break;
            }
        }
    }
    // A player may select the score's text, which paints it highlighted: then the
    // text itself is what must be the score.
    if (scoreBox.hasSelectedText()) {
        if (scoreBox.text().toStdString() != std::string_view(s.txtScore))
            out += "the score box holds \"" + scoreBox.text().toStdString() + "\" where the score is \"" +
                   std::string(s.txtScore) + "\"\n";
    } else if (const std::string score = scores.Check(scorePixels, s.txtScore); !score.empty()) {
        out += score + "\n";
    }
    return out;
}

// ---------------------------------------------------------------- the world

// Seeded dice, an instant clock, and a hook into every pause of the dice.
class MonkeySeams : public ForcedSeams {
public:
    explicit MonkeySeams(std::uint32_t seed) : dice_(seed) {}
    float NextRandom() override {
        ++randoms;
        return static_cast<float>(dice_() >> 8) * (1.0f / 16777216.0f);
    }
    void Sleep(double seconds) override {
        ForcedSeams::Sleep(seconds);
        if (onSleep) onSleep();
    }
    long long Rolls() const { return randoms / 16; }

    long long randoms = 0;
    std::function<void()> onSleep;

private:
    std::mt19937 dice_;
};

// The coach's values without its rollouts: each choice worth what the learned table
// gives it, each throw its greedy answer's worth. Nothing once the game is over.
std::optional<hint::Hint> TableHint(const hint::CompactGame& game) {
    if (game.phase == hint::Phase::Over) return std::nullopt;
    const hint::Weights& w = hint::LearnedWeights();
    hint::Hint h;
    if (hint::IsChoice(game.phase)) {
        h.atChoice = true;
        for (const SpotId spot : game.Choices()) {
            hint::ChoiceValue c;
            c.spot = spot;
            c.expected = hint::ChoiceWorth(game, spot, w);
            h.choices.push_back(c);
            if (h.best == kNoSpot || c.expected > h.expected) h.best = spot, h.expected = c.expected;
        }
        for (hint::ChoiceValue& c : h.choices) {
            c.cost = h.expected - c.expected;
            c.withinNoise = c.cost < 1;
        }
        return h;
    }
    double sum = 0;
    int moves = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            hint::ThrowValue& t = h.throws[std::size_t((a - 1) * 6 + b - 1)];
            t.die1 = a, t.die2 = b;
            hint::CompactGame rolled = game;
            rolled.Roll(a, b);
            t.noMove = !hint::IsChoice(rolled.phase);
            if (t.noMove) continue;
            t.answer = hint::GreedyChoice(rolled, w);
            t.expected = hint::ChoiceWorth(rolled, t.answer, w);
            sum += t.expected;
            ++moves;
        }
    h.expected = moves ? sum / moves : game.score + hint::FutureGain(game, w);
    for (hint::ThrowValue& t : h.throws)
        if (t.noMove) t.expected = h.expected;
    h.noMoveChance = (36 - moves) / 36.0;
    return h;
}

// The coach, thinking only when the monkey lets it. An analysis waits at the gate until
// the monkey opens it between two events and waits for the coach to finish, so what
// the coach knows at every event follows from the seed, not from the machine's speed;
// while the gate stays shut the player runs ahead of the coach, which catches up with
// the positions left behind later. One position in four (picked by the position, so
// always the same ones) is searched as the game's coach searches, on the smallest
// budget, one round on one thread; the others take the learned table's values, which
// cost next to nothing under the sanitizers. The session turns both into the window's
// view and its review as it does the shipped search's.
class CoachGate {
public:
    CoachSession::Analyser Analyser() {
        return [this](const hint::CompactGame& game, const std::atomic<bool>& cancel) -> std::optional<hint::Hint> {
            ++running_;
            {
                std::unique_lock lock(mutex_);
                // Nothing tells a waiting analysis that it was cancelled: it looks now and then.
                while (!open_ && !cancel.load()) opened_.wait_for(lock, std::chrono::milliseconds(2));
            }
            std::optional<hint::Hint> hint;
            if (!cancel.load())
                hint = hint::SeedOf(game) % 4 == 0 ? hint::Search(game, {std::chrono::nanoseconds(0), 1, 1}, &cancel)
                                                   : TableHint(game);
            if (hint && hint->cancelled) hint.reset();
            --running_;
            return hint;
        };
    }
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void Close() {
        const std::lock_guard lock(mutex_);
        open_ = false;
    }
    // Analyses under way or waiting at the gate, on the coach's worker thread.
    int running() const { return running_.load(); }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    std::atomic<int> running_{0};
};

// ---------------------------------------------------------------- the monkey

template <typename W>
std::vector<W*> Alive() {
    std::vector<W*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w)) found.push_back(window);
    return found;
}

// The open windows in an order that follows from what they are, not from where they
// lie in memory, so that a seed picks the same window every time.
std::vector<QWidget*> OpenWindows() {
    std::vector<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle()) open.push_back(w);
    std::sort(open.begin(), open.end(), [](QWidget* a, QWidget* b) {
        const int byName = a->objectName().compare(b->objectName());
        return byName != 0 ? byName < 0
                           : std::strcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
    });
    return open;
}

// The keys of the game's keyboard map, as the player types them.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const std::vector<KeyPress> kMapKeys = [] {
    std::vector<KeyPress> keys;
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_Return,
                      Qt::Key_Enter, Qt::Key_Space, Qt::Key_F1, Qt::Key_H})
        keys.push_back({k, Qt::NoModifier});
    keys.push_back({Qt::Key_Enter, Qt::KeypadModifier});
    for (const DirectionKey& d : kDirectionKeys) {
        keys.push_back({d.key, Qt::NoModifier});
        keys.push_back({d.key, Qt::KeypadModifier});        // Num Lock off
        keys.push_back({d.keypadKey, Qt::KeypadModifier});  // Num Lock on
    }
    return keys;
}();
// Everything else a player may hit: the access keys of the menus and buttons, and keys
// that mean nothing to the game.
const std::vector<KeyPress> kOtherKeys = [] {
    std::vector<KeyPress> keys;
    for (Qt::Key k : {Qt::Key_G, Qt::Key_H, Qt::Key_R, Qt::Key_X, Qt::Key_P, Qt::Key_S, Qt::Key_A, Qt::Key_Y,
                      Qt::Key_N, Qt::Key_O})
        keys.push_back({k, Qt::AltModifier});
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Alt, Qt::Key_F10, Qt::Key_Delete,
                      Qt::Key_Q, Qt::Key_0, Qt::Key_7, Qt::Key_9, Qt::Key_R, Qt::Key_Y, Qt::Key_Menu, Qt::Key_C,
                      Qt::Key_W})
        keys.push_back({k, Qt::NoModifier});
    keys.push_back({Qt::Key_F4, Qt::AltModifier});
    keys.push_back({Qt::Key_Up, Qt::ShiftModifier});
    keys.push_back({Qt::Key_1, Qt::ControlModifier});
    return keys;
}();

// What a player types in the Coach window: its lists' and map's keys, the focus's, and
// letters and keys that mean nothing there.
const std::vector<KeyPress> kCoachKeys = [] {
    std::vector<KeyPress> keys;
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                      Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                      Qt::Key_Escape, Qt::Key_A, Qt::Key_C, Qt::Key_H, Qt::Key_R, Qt::Key_S, Qt::Key_T, Qt::Key_1,
                      Qt::Key_6, Qt::Key_F1, Qt::Key_F2, Qt::Key_Menu, Qt::Key_Delete})
        keys.push_back({k, Qt::NoModifier});
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_End})
        keys.push_back({k, Qt::ShiftModifier});
    for (Qt::Key k : {Qt::Key_A, Qt::Key_C, Qt::Key_End, Qt::Key_Home})
        keys.push_back({k, Qt::ControlModifier});
    keys.push_back({Qt::Key_F4, Qt::AltModifier});
    return keys;
}();

// The menu commands by how often the monkey picks them: leaving a game is rarer than
// looking at the help, so that many games get to their end.
struct MenuCommand {
    const char* name;
    double weight;
};
constexpr MenuCommand kMenuCommands[] = {
    {"mnuGameHint", 3}, {"mnuHelpHowto", 3},    {"mnuHelpScore", 3},
    {"mnuHelpAbout", 2}, {"mnuGameRestart", 0.5}, {"mnuGameExit", 0.5},
    {"mnuGameCoach", 1}, {"mnuGameWarn", 1},
};

enum class Kind {
    ClickSpot, ClickButton, ClickAnywhere, DoubleClick, Drag, MapKey, OtherKey, Menu, Close, RollBurst,
    CoachKeys, InCoach
};
constexpr double kWeights[] = {30, 10, 8, 3, 1, 22, 3, 1.5, 0.4, 10, 0.5, 12};
// Just after "Game over" the player is quick: spots, buttons and keys, and the review.
constexpr double kOverWeights[] = {30, 25, 5, 10, 0, 25, 5, 0, 0, 0, 0, 30};

// The key that moves the ball from `at` to the spot beside it, `spot`.
Qt::Key KeyFor(SpotId at, SpotId spot) {
    for (const DirectionKey& d : kDirectionKeys)
        if (Board::Beside(at, d.direction) == spot) return d.key;
    return Qt::Key_unknown;
}

class Monkey : public QObject {
public:
    Monkey(std::uint32_t seed, long long events, MonkeyCounts& counts)
        : seed_(seed), budget_(events), counts_(counts), rng_(seed), seams_(seed ^ 0x9e3779b9u) {
        seams_.onSleep = [this] { DuringRoll(); };
        pump_.setSingleShot(true);
        pump_.setInterval(0);
        connect(&pump_, &QTimer::timeout, this, [this] { Pump(); });
        qApp->installEventFilter(this);
    }
    ~Monkey() override {
        EndProgram();
        qApp->removeEventFilter(this);
    }

    std::string Run() {
        StartProgram();
        while (failure_.empty() && done_ < budget_) {
            Step();
            if (exited_ && failure_.empty()) {
                EndProgram();
                StartProgram();
            }
        }
        return failure_;
    }

private:
    // ---- The program's life

    void StartProgram() {
        exited_ = false;
        app_ = std::make_unique<App>(&seams_);
        app_->SetCoachAnalyser(gate_.Analyser());
        connect(app_.get(), &App::exitProgram, this, [this] { exited_ = true; });
        app_->Start();
        ++counts_.lives;
        Settle();
        Snapshot none;
        none.rolls = seams_.Rolls();
        Check(none);
    }

    void EndProgram() {
        app_.reset();
        Settle();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) Fail("still open after Exit: " + w->objectName().toStdString());
        if (gate_.running() != 0) Fail("the coach still analyses after Exit");
    }

    // ---- What the monkey knows of the current main window's game

    // The input a main window's widgets get, counted: a held move must be let go by
    // anything but the same click or key, so a move still held after an event was held
    // by the event's last input. And each main window is followed from when it shows.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (auto* main = qobject_cast<DiceWindow*>(watched); main && main != tracked_) Track(main);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            if (tracked_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == tracked_) ++inputs_;
            break;
        default:
            break;
        }
        return false;
    }

    void Track(DiceWindow* main) {
        tracked_ = main;
        history_.assign(1, hint::CompactGame::From(main->game().state()));
        note_.clear();
        heldBy_ = -1;
        connect(main, &DiceWindow::rendered, this, [this, main] {
            if (main != tracked_ || main->rolling()) return;
            const hint::CompactGame now = hint::CompactGame::From(main->game().state());
            if (!(history_.back() == now)) history_.push_back(now);
        });
        connect(main, &DiceWindow::warned, this, [this, main](const QString& warning) {
            if (main != tracked_) return;
            note_ = warning;
            if (warning.isEmpty()) return;
            heldBy_ = inputs_;
            heldSpot_ = main->heldMove();
            ++counts_.heldMoves;
            if (warnedFromCoachOff_) ++counts_.heldAfterWarnWithCoachOff;
        });
        connect(main, &DiceWindow::refused, this, [this, main](const QString& reason) {
            if (main == tracked_) note_ = reason;
        });
        connect(main, &DiceWindow::chose, this, [this, main](SpotId spot) {
            if (main != tracked_) return;
            ++chosen_;
            lastChosen_ = spot;
        });
    }

    // Between two events, now and then, the coach may finish what it has to analyse.
    void LetTheCoachThink() {
        const QPointer<CoachSession> coach = app_ ? app_->coach() : nullptr;
        if (!coach) return;
        gate_.Open();
        QElapsedTimer waited;
        waited.start();
        while (coach && !coach->Idle() && waited.elapsed() < 30000) {
            QEventLoop loop;
            connect(coach, &CoachSession::analysed, &loop, &QEventLoop::quit);
            QTimer::singleShot(200, &loop, &QEventLoop::quit);
            loop.exec();
        }
        gate_.Close();
        if (coach && !coach->Idle()) Fail("the coach did not finish its analyses within 30 s");
        thought_ = coach && coach->Idle();
    }

    void Settle() {
        // An access key clicks its button a moment later; the monkey waits for that.
        for (int i = 0; i < 50 && AnyButtonDown(); ++i) QTest::qWait(5);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What those events asked for in turn (a repaint after the focus left the
        // board, say) is on the screen before the checks read it.
        QCoreApplication::processEvents();
    }

    static bool AnyButtonDown() {
        for (QWidget* w : OpenWindows())
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isDown()) return true;
        return false;
    }

    // ---- One event and its checks

    struct Snapshot {
        QPointer<DiceWindow> window;
        GameState state;
        long long rolls = 0;
    };

    Snapshot Take() const {
        Snapshot s;
        s.window = app_ ? app_->mainWindow() : nullptr;
        if (s.window) s.state = s.window->game().state();
        s.rolls = seams_.Rolls();
        return s;
    }

    void Step() {
        ++done_;
        ++counts_.events;
        const Snapshot before = Take();
        // Should the event open the modal About, the monkey goes on inside its loop.
        if (!pump_.isActive()) pump_.start();
        madeAgain_ = kNoSpot;
        const long long chosen = chosen_;
        Throw();
        Settle();
        thought_ = false;
        if (Chance(75)) LetTheCoachThink();
        Check(before);
        CheckDotClicked();
        // The same click or key on a held move makes it.
        if (madeAgain_ != kNoSpot && failure_.empty() && (chosen_ == chosen || lastChosen_ != madeAgain_))
            Fail(std::string("the held move to ") + std::string(Board::Get().spot(madeAgain_).name) +
                 " was not made by the same click or key again");
    }

    void Pump() {
        // Once for each modal window: the events inside its loop run from here.
        QWidget* opened = QApplication::activeModalWidget();
        if (!opened || opened == pumpingFor_) return;
        const QPointer<QWidget> outer = pumpingFor_;
        pumpingFor_ = opened;
        ++counts_.abouts;
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (failure_.empty() && done_ < budget_) {
                Step();
            } else {
                // Out of events: OK lets the stack of loops unwind.
                QPushButton* ok = modal->findChild<QPushButton*>("cmdOK");
                if (!ok) {
                    Fail("a modal window without OK: " + modal->objectName().toStdString());
                    modal->hide();
                    break;
                }
                ok->click();
            }
        }
        pumpingFor_ = outer;
    }

    void Check(const Snapshot& before) {
        if (!failure_.empty()) return;
        ExpectWindowsOnce<DiceWindow>("main window");
        ExpectWindowsOnce<HelpWindow>("How to Play window", [](const HelpWindow& w) { return w.objectName() == QLatin1String("frmHelpKX"); });
        ExpectWindowsOnce<HelpWindow>("Scoring window", [](const HelpWindow& w) { return w.objectName() == QLatin1String("frmScoreKX"); });
        ExpectWindowsOnce<ExitWindow>("closing window");
        ExpectWindowsOnce<AboutWindow>("About window");
        if (!exited_) {
            const bool main = app_->mainWindow() && app_->mainWindow()->isVisible();
            const bool closing = app_->closingWindow() && app_->closingWindow()->isVisible();
            if (!main && !closing) Fail("neither a main window nor the closing window is up");
        }
        CheckCoach();
        DiceWindow* window = app_ ? app_->mainWindow() : nullptr;
        if (!window) return;
        if (window != before.window) ++counts_.games;
        if (window->heldMove() != kNoSpot && (heldBy_ != inputs_ || heldSpot_ != window->heldMove()))
            Fail(std::string("the move to ") + std::string(Board::Get().spot(window->heldMove()).name) +
                 " is still held after other input");
        CheckGame(*window, window == before.window, before.state, seams_.Rolls() - before.rolls);
    }

    // The Coach window: at most one; shown exactly while the coach is on and a main
    // window is open; following the current main window's game and showing what the
    // coach makes of its positions, nothing of another game's; and no analysis runs
    // while both the coach and its warning are off.
    void CheckCoach() {
        if (!failure_.empty() || !app_) return;
        const std::vector<CoachWindow*> windows = Alive<CoachWindow>();
        if (windows.size() > 1) return Fail(std::to_string(windows.size()) + " Coach windows");
        CoachWindow* shown = windows.empty() || !windows.front()->isVisible() ? nullptr : windows.front();
        DiceWindow* main = app_->mainWindow();
        const bool on = app_->coachOn();
        if (main) {
            const auto* item = main->findChild<QAction*>("mnuGameCoach");
            const auto* warn = main->findChild<QAction*>("mnuGameWarn");
            if (item->isChecked() != on || warn->isChecked() != app_->warningOn())
                return Fail("Game, Coach or its warning is checked otherwise than the program has it");
        }
        if ((shown != nullptr) != (on && main && main->isVisible()))
            return Fail(shown ? "the Coach window is shown with the coach off or no main window"
                              : "the coach is on but its window is not shown");
        if (!on && !windows.empty()) return Fail("a Coach window outlived the coach");
        // The warning never holds a move unseen: turned on with the coach off, it turns
        // the coach on; a held move's row is marked in the Coach window.
        if (app_->warningOn() && !on) return Fail("the warning is on with the coach off");
        if (app_->warningOn() && !wasWarnOn_ && !wasCoachOn_) warnedFromCoachOff_ = true;
        if (!on) warnedFromCoachOff_ = false;
        wasCoachOn_ = on;
        wasWarnOn_ = app_->warningOn();
        if (main && main->heldMove() != kNoSpot && !(shown && shown->held() == main->heldMove()))
            return Fail("a held move is not marked in the Coach window");
        CoachSession* coach = app_->coach();
        if ((coach != nullptr) != (on || app_->warningOn()))
            return Fail(coach ? "the coach runs with both it and its warning off" : "the coach is on but does not run");
        if (!coach) {
            if (gate_.running() != 0) Fail("an analysis runs with the coach and its warning off");
            return;
        }
        if (coach->following() != (main ? &main->followed() : nullptr)) return Fail("the coach follows another main window than the current one");
        if (shown) {
            if (coach->window() != shown) return Fail("the Coach window shown is not the coach's");
            ++counts_.coachShown;
        }
        if (!main) return;
        // Its positions are the current game's, in the order played, the latest the game's now.
        const std::vector<hint::CompactGame> seen = coach->positions();
        if (main != tracked_) return Fail("the monkey lost track of the main window");
        std::size_t at = 0;
        for (const hint::CompactGame& position : seen) {
            while (at < history_.size() && !(history_[at] == position)) ++at;
            if (at == history_.size()) return Fail("the coach holds a position this game never had");
        }
        const GameState& state = main->game().state();
        if (!main->rolling() && (seen.empty() || !(seen.back() == hint::CompactGame::From(state))))
            return Fail("the coach has not seen the game's position now");
        if (thought_ && gate_.running() != 0) return Fail("an analysis runs after the coach finished");
        if (!coach->window()) return;
        CoachWindow& window = *coach->window();
        const CoachView view = coach->View();
        if (!(window.view() == view)) return Fail("the Coach window shows another view than the coach's");
        // What it shows belongs to the position now.
        const Game& game = main->game();
        switch (view.stage) {
        case CoachView::Stage::Waiting:
            if (thought_ && !main->rolling())
                return Fail("the Coach window waits though the coach has analysed every position");
            break;
        case CoachView::Stage::Choice: {
            const SpotList choices = game.Choices();
            std::vector<SpotId> offered(choices.begin(), choices.end()), shownSpots;
            for (const CoachChoice& c : view.choices) shownSpots.push_back(c.spot);
            std::sort(offered.begin(), offered.end());
            std::sort(shownSpots.begin(), shownSpots.end());
            if (game.IsOver() || state.cmdRollEnabled || view.position != state.positionSpot ||
                !std::equal(offered.begin(), offered.end(), shownSpots.begin(), shownSpots.end()))
                return Fail("the Coach window shows the choices of another position");
            const auto* list = window.findChild<QTreeWidget*>("lstChoices");
            if (!list || list->topLevelItemCount() != int(view.choices.size()))
                return Fail("the Coach window's list is not its choices");
            // Each row keeps its spot's name as said (the text may fit it with the way beneath).
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() != SpotName(view.choices[std::size_t(i)].spot))
                    return Fail("the Coach window's list names other spots than its choices, or in another order");
            break;
        }
        case CoachView::Stage::BeforeRoll:
            if (game.IsOver() || !state.cmdRollEnabled) return Fail("the Coach window shows a roll's throws, not the position's");
            break;
        case CoachView::Stage::Review:
            if (!game.IsOver() || view.review.final != state.intScore)
                return Fail("the Coach window shows a review of a game that is not over, or not this one");
            break;
        }
        if (shown) {
            const std::string reviews = ReviewProblems(window, view);
            if (!reviews.empty()) return Fail(reviews);
        }
        // A line above it all says only what this game's window said last (its accessible
        // name is the text as said; it shows it with unbreakable spaces and hyphens).
        const auto* note = window.findChild<QLabel*>("lblCoachNote");
        if (note && !note->isHidden() && note->accessibleName() != note_)
            return Fail("the Coach window's note is \"" + note->accessibleName().toStdString() + "\", not what the game said last");
    }

    // The reviews the Coach window shows, whenever it shows them: at "Game over" or while
    // the player looks at the run's games. The games it lists are the run's the coach
    // kept (at "Game over" with the game's own last); the review open is one of them, its
    // list its decisions, its small board the chosen decision's position; a second try
    // is at one of that review's decisions, on its position, and says nothing until a
    // spot the position offers is chosen.
    std::string ReviewProblems(CoachWindow& window, const CoachView& view) {
        const auto* panel = window.findChild<ReviewPanel*>();
        if (!panel || !panel->isVisible()) return {};
        std::vector<CoachReview> games = view.games;
        if (view.stage == CoachView::Stage::Review && (games.empty() || !(games.back() == view.review)))
            games.push_back(view.review);
        if (panel->games() != games) return "the Coach window lists other games than the run's";
        const auto* list = window.findChild<QTreeWidget*>("lstGames");
        if (list && list->isVisible()) {
            if (list->topLevelItemCount() != int(games.size())) return "the list of games is not the run's games";
            ++counts_.gameLists;
            return {};
        }
        const CoachReview* shownReview = panel->review();
        if (!shownReview || std::find(games.begin(), games.end(), *shownReview) == games.end())
            return "the Coach window's review is of none of the run's games";
        const std::vector<ReviewedChoice>& decisions = shownReview->decisions;
        if (panel->trying()) {
            const SecondTry& attempt = *panel->secondTry();
            if (std::find(decisions.begin(), decisions.end(), attempt.decision()) == decisions.end())
                return "the second try is at none of the review's decisions";
            if (!attempt.board() || !(attempt.board()->game().state() == attempt.decision().before))
                return "the second try's board shows another position than its decision's";
            const bool offered = attempt.chosen() != kNoSpot && attempt.board()->game().Offered(attempt.chosen());
            if ((attempt.chosen() != kNoSpot && !offered) || attempt.Verdict().isEmpty() != (attempt.chosen() == kNoSpot))
                return "the second try's verdict is not of a choice its position offers";
            ++counts_.secondTries;
            return {};
        }
        const auto* reviewList = window.findChild<QListWidget*>("lstReview");
        if (!reviewList || reviewList->count() != int(decisions.size()))
            return "the Coach window's review list is not the review's decisions";
        // The decision chosen in the list, largest cost first, shows its position: the
        // list's current row, or while it has none (it gets one only once it has had the
        // keys) the row selected, the costliest at first; with neither, no position.
        std::vector<std::size_t> order(decisions.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return decisions[a].cost > decisions[b].cost; });
        ReviewBoard expected;
        const QList<QListWidgetItem*> chosen = reviewList->selectedItems();
        const int row = reviewList->currentRow() >= 0 ? reviewList->currentRow()
                        : chosen.isEmpty()              ? -1
                                                        : reviewList->row(chosen.front());
        if (row >= 0 && row < int(order.size())) {
            const ReviewedChoice& d = decisions[order[std::size_t(row)]];
            expected.Show(&d.before, d.made, d.best);
        }
        const auto* board = window.findChild<ReviewBoard*>();
        if (!board || board->picture() != expected.picture())
            return "the review's small board shows another position than the decision chosen";
        ++counts_.reviews;
        return {};
    }

    // The graph took a click on one of its dots: the review shows that decision, chosen.
    void CheckDotClicked() {
        const DotClick click = std::exchange(dotClicked_, {});
        // A click the graph did not take (a modal window held it up, say) opens nothing.
        if (!failure_.empty() || !click.graph || !click.opened) return;
        CoachWindow* window = qobject_cast<CoachWindow*>(click.graph->window());
        const auto* panel = window ? window->findChild<ReviewPanel*>() : nullptr;
        const auto* list = window ? window->findChild<QListWidget*>("lstReview") : nullptr;
        if (!panel || !list || !list->isVisible() || !list->currentItem() ||
            list->currentItem()->data(Qt::AccessibleTextRole).toString() != click.said)
            return Fail("a click on the graph's point of \"" + click.said.toStdString() + "\" did not open it in the review");
        ++counts_.graphPoints;
    }

    // At most one window of type W (and of the kind `is` picks) is open.
    template <typename W>
    void ExpectWindowsOnce(const char* what, bool (*is)(const W&) = [](const W&) { return true; }) {
        int open = 0;
        for (W* w : Alive<W>()) open += w->isVisible() && is(*w);
        if (open > 1) Fail(std::to_string(open) + " of the " + what + " open");
    }

    // `before` is the state before the event when the same game was up then; a new
    // game starts from a new game's state.
    void CheckGame(DiceWindow& window, bool sameGame, const GameState& earlier, long long rolls) {
        const GameState& now = window.game().state();
        const GameState before = sameGame ? earlier : GameState{};
        int coloured = 0;
        SpotId spot = kNoSpot;
        for (SpotId id = 0; id < kSpots; ++id)
            if (now.spotColour[id] != before.spotColour[id]) {
                ++coloured;
                spot = id;
            }
        counts_.rolls += rolls;
        counts_.moves += coloured;
        if (now.cmdYesVisible && !before.cmdYesVisible) ++counts_.gamesOver;
        // A click on an offered dot empties lblEnd even when the move is refused; a
        // click elsewhere changes nothing unless it places or moves the ball.
        if (coloured == 0 && now.lblEnd != before.lblEnd)
            for (SpotId id = 0; id < kSpots && spot == kNoSpot; ++id)
                if (before.targetEnabled[id] && Board::Get().spot(id).kind == SpotKind::Dot) spot = id;
        std::string problems;
        if (rolls == 0 && coloured == 0 && !ChangeBesidesEnd(before, now).empty()) {
            problems = "the game changed with neither a roll nor a move\n";
        } else if (rolls + coloured > 1 || (!sameGame && rolls > 0)) {
            // Two actions in one event (a double click on Roll, say): the state on its own.
            problems = InvariantProblems(now, now, Event::Click, kNoSpot);
        } else {
            problems = InvariantProblems(now, before, rolls ? Event::Roll : Event::Click, spot);
        }
        if (window.isVisible()) problems += RenderProblems(window, now);
        if (!problems.empty())
            Fail(problems + "the game before the event:\n" + marvolt::Describe(before) + "what the event changed:\n" +
                 DescribeChanges(before, now));
    }

    // What the window shows on the screen, grabbed where the board's probes and the
    // score box lie: the paint that the last event's update left there.
    std::string RenderProblems(DiceWindow& window, const GameState& now) {
        QWidget* board = window.centralWidget();
        auto* score = window.findChild<QLineEdit*>("txtScore");
        if (board->size() != Probes().size || !score) return "the board is not as designed\n";
        const QImage shot = Grab(window, board->mapTo(&window, Probes().reach.topLeft()), Probes().reach.size());
        const QImage box = Grab(window, score->mapTo(&window, QPoint(0, 0)), score->size());
        // A hint's ring and scores, and the keyboard's focus square, lie over the lines.
        std::vector<QRectF> marks;
        const auto* canvas = qobject_cast<BoardCanvas*>(board);
        if (canvas && canvas->hintMarks()) {
            const HintPlacement& placement = *canvas->hintMarks();
            if (placement.best != kNoSpot) marks.push_back(placement.ring.adjusted(-2, -2, 2, 2));
            for (const HintLabel& label : placement.labels) marks.push_back(label.box.adjusted(-1, -1, 1, 1));
        }
        if (canvas && canvas->hasFocus() && canvas->focusSpot() != kNoSpot)
            marks.push_back(layout::SpotTargetBox(canvas->focusSpot()).px().adjusted(-3, -3, 2, 2));
        return BoardProblems(shot, *score, box, now, marks, scores_);
    }

    static QImage Grab(QWidget& window, QPoint at, QSize size) {
        return window.screen()
            ->grabWindow(window.winId(), at.x(), at.y(), size.width(), size.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    void Fail(const std::string& what) {
        if (failure_.empty()) failure_ = Account(what);
    }

public:
    // The seed, the event, what went wrong, the events before it, and how to replay it.
    std::string Account(const std::string& what) const {
        std::ostringstream out;
        out << "monkey seed " << seed_ << ", event " << done_ << ": " << what << "\nthe last events:\n";
        for (const std::string& e : recent_) out << "  " << e << '\n';
        out << "replay: monkey " << seed_ << ' ' << done_ << '\n';
        return out.str();
    }

private:

    void Note(std::string what) {
        recent_.push_back(std::to_string(done_) + ": " + std::move(what));
        if (recent_.size() > 40) recent_.pop_front();
    }

    // ---- Choosing and throwing an event

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(int percent) { return Below(100) < percent; }

    template <typename T>
    T Pick(const std::vector<T>& from) {
        return from[Below(int(from.size()))];
    }

    DiceWindow* Main() const {
        DiceWindow* w = app_ ? app_->mainWindow() : nullptr;
        return w && w->isVisible() ? w : nullptr;
    }

    // A place in one of the open windows: a spot's target, a button or anywhere.
    struct Place {
        QWidget* window = nullptr;
        QPoint at;
        std::string what;
        SpotId spot = kNoSpot;  // the spot whose target it is
    };

    // Mostly a spot the game offers, else any spot.
    SpotId SomeSpot(const DiceWindow& main) {
        const SpotList offered = main.game().Choices();
        if (!offered.empty() && Chance(65)) return offered[Below(offered.size())];
        return Below(kSpots);
    }

    Place SpotPlace() {
        DiceWindow* main = Main();
        if (!main) return AnyPlace();
        const SpotId spot = SomeSpot(*main);
        const QPoint inClient = layout::SpotTargetBox(spot).px().center().toPoint();
        return {main, main->centralWidget()->mapTo(main, inClient), std::string(Board::Get().spot(spot).name), spot};
    }

    Place ButtonPlace() {
        std::vector<QPushButton*> buttons;
        for (QWidget* w : OpenWindows())
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isVisible()) buttons.push_back(b);
        if (buttons.empty()) return AnyPlace();
        QPushButton* b = Pick(buttons);
        return {b->window(), b->mapTo(b->window(), b->rect().center()), b->objectName().toStdString()};
    }

    Place AnyPlace() {
        const std::vector<QWidget*> open = OpenWindows();
        if (open.empty()) return {};
        QWidget* w = Pick(open);
        const QRect r = w->rect().adjusted(-3, -3, 3, 3);
        return {w, QPoint(r.left() + Below(r.width()), r.top() + Below(r.height())), "anywhere"};
    }

    Place SomePlace() {
        switch (Below(3)) {
        case 0: return SpotPlace();
        case 1: return ButtonPlace();
        default: return AnyPlace();
        }
    }

    static std::string Describe(const Place& p) {
        std::ostringstream out;
        out << p.what << " at " << p.at.x() << ',' << p.at.y() << " in "
            << (p.window ? p.window->objectName().toStdString() : "nothing");
        return out.str();
    }

    static std::string KeyName(const KeyPress& k) {
        const std::string name =
            QKeySequence(QKeyCombination(k.modifiers & ~Qt::KeypadModifier, k.key)).toString().toStdString();
        return (k.modifiers & Qt::KeypadModifier ? "keypad " : "") + (name.empty() ? "key " + std::to_string(int(k.key)) : name);
    }

    // A key of the map, mostly the one for a spot the game offers (then `spot`).
    KeyPress MapKey(SpotId& spot) {
        DiceWindow* main = Main();
        spot = kNoSpot;
        if (main && Chance(50)) {
            const SpotId to = SomeSpot(*main);
            const SpotId at = main->game().state().positionSpot;
            if (to / kColumns == 0 && at == kNoSpot) {
                spot = to;
                return {static_cast<Qt::Key>(Qt::Key_1 + to % kColumns), Qt::NoModifier};
            }
            if (at != kNoSpot) {
                const Qt::Key key = KeyFor(at, to);
                if (key != Qt::Key_unknown) {
                    spot = to;
                    return {key, Qt::NoModifier};
                }
            }
        }
        return Pick(kMapKeys);
    }

    // The click or key goes to the main window, nothing holds its input up, and it is
    // the held move's own: it makes the move.
    void ExpectHeldMade(QWidget* to, SpotId spot) {
        DiceWindow* main = Main();
        if (main && to == main && spot != kNoSpot && main->heldMove() == spot && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget())
            madeAgain_ = spot;
    }

    // A context menu that runs its own loop (a scroll bar's) would wait for the player
    // for ever: while a right click or the menu key is delivered, a menu it opens is
    // dismissed, as the player would with Esc.
    class Dismissal {
    public:
        Dismissal(Monkey& monkey, bool armed) : monkey_(monkey), before_(QApplication::activePopupWidget()) {
            if (!armed) return;
            timer_.setInterval(20);
            QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
                QWidget* popup = QApplication::activePopupWidget();
                if (!popup || popup == before_) return;
                monkey_.Note("the menu it opened, dismissed");
                popup->close();
            });
            timer_.start();
        }

    private:
        Monkey& monkey_;
        QPointer<QWidget> before_;
        QTimer timer_;
    };

    void ClickAt(const Place& p, Qt::MouseButton button, bool twice) {
        if (!p.window || !p.window->windowHandle()) return;
        const Dismissal dismissal(*this, button == Qt::RightButton);
        if (twice) QTest::mouseDClick(p.window->windowHandle(), button, {}, p.at);
        else QTest::mouseClick(p.window->windowHandle(), button, {}, p.at);
    }

    void Type(QWidget* window, const KeyPress& k) {
        if (!window || !window->windowHandle()) return;
        const Dismissal dismissal(*this, k.key == Qt::Key_Menu);
        QTest::keyClick(window->windowHandle(), k.key, k.modifiers);
    }

    QWidget* KeyWindow() {
        if (DiceWindow* main = Main(); main && Chance(85)) return main;
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        const std::vector<QWidget*> open = OpenWindows();
        return open.empty() ? nullptr : Pick(open);
    }

    void CloseRequest(QWidget* w, bool fromWindowSystem) {
        if (!w) return;
        if (fromWindowSystem && w->windowHandle()) {
            // As the window manager asks: a window held up by a modal one gets no say.
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != w) return;
            QCloseEvent close;
            QCoreApplication::sendEvent(w->windowHandle(), &close);
        } else {
            w->close();
        }
    }

    void Throw() {
        const DiceWindow* main = Main();
        const bool over = main && main->game().state().cmdYesVisible && overEvents_ < 4;
        if (over) ++overEvents_;
        else if (!main || !main->game().state().cmdYesVisible) overEvents_ = 0;
        std::discrete_distribution<int> choose(over ? std::begin(kOverWeights) : std::begin(kWeights),
                                               over ? std::end(kOverWeights) : std::end(kWeights));
        const Kind kind = static_cast<Kind>(choose(rng_));
        switch (kind) {
        case Kind::ClickSpot: {
            const Place p = SpotPlace();
            Note("click " + Describe(p));
            ExpectHeldMade(p.window, p.spot);
            ClickAt(p, Qt::LeftButton, false);
            break;
        }
        case Kind::ClickButton: {
            const Place p = ButtonPlace();
            Note("click " + Describe(p));
            ClickAt(p, Qt::LeftButton, false);
            break;
        }
        case Kind::ClickAnywhere: {
            const Place p = AnyPlace();
            const Qt::MouseButton button = Chance(80) ? Qt::LeftButton : Chance(50) ? Qt::RightButton : Qt::MiddleButton;
            Note(std::string(button == Qt::LeftButton ? "click " : button == Qt::RightButton ? "right click " : "middle click ") +
                 Describe(p));
            ClickAt(p, button, false);
            break;
        }
        case Kind::DoubleClick: {
            const Place p = SomePlace();
            Note("double click " + Describe(p));
            ClickAt(p, Qt::LeftButton, true);
            break;
        }
        case Kind::Drag: {
            const Place from = SomePlace();
            if (!from.window) break;
            const Place to = AnyPlace();
            const QPoint end = to.window == from.window ? to.at : from.at + QPoint(Below(41) - 20, Below(41) - 20);
            Note("press " + Describe(from) + ", release at " + std::to_string(end.x()) + ',' + std::to_string(end.y()));
            QWindow* handle = from.window->windowHandle();
            if (!handle) break;
            QTest::mousePress(handle, Qt::LeftButton, {}, from.at);
            QTest::mouseMove(handle, end);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
            break;
        }
        case Kind::MapKey:
        case Kind::OtherKey: {
            QWidget* w = KeyWindow();
            SpotId spot = kNoSpot;
            const KeyPress k = kind == Kind::MapKey ? MapKey(spot) : Pick(kOtherKeys);
            Note("key " + KeyName(k) + " in " + (w ? w->objectName().toStdString() : "nothing"));
            ExpectHeldMade(w, spot);
            Type(w, k);
            break;
        }
        case Kind::Menu: {
            DiceWindow* w = Main();
            // The menus take commands only while the window takes input.
            if (!w || QApplication::activeModalWidget() || QApplication::activePopupWidget()) break;
            std::discrete_distribution<int> command(std::size(kMenuCommands), 0, 1, [](double x) {
                return kMenuCommands[std::min<int>(int(x * std::size(kMenuCommands)), std::size(kMenuCommands) - 1)].weight;
            });
            const char* name = kMenuCommands[command(rng_)].name;
            Note(std::string("menu ") + name);
            ++inputs_;  // the player's input to the main window, as a click on the menu is
            if (QAction* action = w->findChild<QAction*>(name)) action->trigger();
            else Fail(std::string("no menu command ") + name);
            break;
        }
        case Kind::CoachKeys: {
            // Game, Coach by its key; it or the warning through the Game menu's access keys.
            DiceWindow* w = Main();
            if (!w || QApplication::activeModalWidget() || QApplication::activePopupWidget()) break;
            const int how = Below(3);
            if (how == 0) {
                Note("key C in frmDice");
                Type(w, {Qt::Key_C, Qt::NoModifier});
                break;
            }
            const Qt::Key item = how == 1 ? Qt::Key_C : Qt::Key_W;
            Note(std::string("keys Alt+G, ") + (how == 1 ? "C" : "W") + " in frmDice");
            Type(w, {Qt::Key_G, Qt::AltModifier});
            Settle();
            if (QWidget* menu = QApplication::activePopupWidget()) Type(menu, {item, Qt::NoModifier});
            break;
        }
        case Kind::InCoach:
            InCoach();
            break;
        case Kind::Close: {
            std::vector<QWidget*> open;
            for (QWidget* w : OpenWindows())
                if (!qobject_cast<QMenu*>(w)) open.push_back(w);
            if (open.empty()) break;
            QWidget* w = Pick(open);
            const bool fromWindowSystem = Chance(70);
            Note(std::string(fromWindowSystem ? "window system closes " : "close() on ") + w->objectName().toStdString());
            CloseRequest(w, fromWindowSystem);
            break;
        }
        case Kind::RollBurst: {
            DiceWindow* w = Main();
            if (!w) break;
            burst_ = 2 + Below(10);
            Note("roll with a burst of " + std::to_string(burst_) + " events");
            if (Chance(50)) {
                QPushButton* roll = w->findChild<QPushButton*>("cmdRoll");
                ClickAt({w, roll->mapTo(w, roll->rect().center()), "cmdRoll"}, Qt::LeftButton, false);
            } else {
                Type(w, {Qt::Key_Return, Qt::NoModifier});
            }
            burst_ = 0;
            break;
        }
        }
    }

    // In the Coach window: clicks and double clicks on its choices, throws, graph and
    // review (a decision chosen shows its board), keys, and its close box. With the
    // window closed, now and then the coach's key turns it on.
    void InCoach() {
        CoachWindow* coach = nullptr;
        for (CoachWindow* w : Alive<CoachWindow>())
            if (w->isVisible() && w->windowHandle()) coach = w;
        if (!coach) {
            DiceWindow* main = Main();
            if (main && Chance(40)) {
                Note("key C in frmDice");
                Type(main, {Qt::Key_C, Qt::NoModifier});
            }
            return;
        }
        ++counts_.coachEvents;
        const int pick = Below(100);
        if (pick < 50) {
            const Place p = CoachPlace(*coach);
            const int how = Below(10);
            const Qt::MouseButton button = how < 8 ? Qt::LeftButton : Qt::RightButton;
            const bool twice = how == 9;
            Note(std::string(twice ? "double click " : button == Qt::LeftButton ? "click " : "right click ") + Describe(p));
            // A click on one of the graph's dots must open its decision in the review.
            QMetaObject::Connection heard;
            if (p.what.rfind("graph point ", 0) == 0 && button == Qt::LeftButton)
                if (auto* graph = coach->findChild<CourseGraph*>()) {
                    const std::size_t i = std::stoul(p.what.substr(12));
                    dotClicked_ = {graph, i, graph->DecisionSaid(i), false};
                    heard = connect(graph, &CourseGraph::decisionOpened, this,
                                    [this, i](std::size_t opened) { dotClicked_.opened |= opened == i; });
                }
            ClickAt(p, twice ? Qt::LeftButton : button, twice);
            disconnect(heard);
        } else if (pick < 98) {
            const KeyPress k = Pick(kCoachKeys);
            Note("key " + KeyName(k) + " in frmCoach");
            Type(coach, k);
        } else {
            const bool fromWindowSystem = pick == 98;
            Note(std::string(fromWindowSystem ? "window system closes " : "close() on ") + "frmCoach");
            CloseRequest(coach, fromWindowSystem);
        }
    }

    // A place in the Coach window: mostly a row of its list, a cell of its map or a row
    // of its review, else one of its parts, else anywhere.
    Place CoachPlace(CoachWindow& coach) {
        std::vector<Place> items;
        const auto add = [&](QAbstractItemView& view, const QModelIndex& index, const std::string& what) {
            const QRect r = view.visualRect(index);
            if (!view.isVisible() || !r.intersects(view.viewport()->rect())) return;
            const QRect seen = r.intersected(view.viewport()->rect());
            items.push_back({&coach, view.viewport()->mapTo(&coach, seen.center()), what});
        };
        if (auto* list = coach.findChild<QTreeWidget*>("lstChoices"))
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                add(*list, list->indexFromItem(list->topLevelItem(i), Below(list->columnCount())),
                    "choice " + std::to_string(i));
        if (auto* map = coach.findChild<QTableWidget*>()) {
            const int r = Below(std::max(1, map->rowCount())), c = Below(std::max(1, map->columnCount()));
            if (map->rowCount() > 0 && map->columnCount() > 0)
                add(*map, map->model()->index(r, c), "throw " + std::to_string(c + 1) + "," + std::to_string(r + 1));
        }
        if (auto* review = coach.findChild<QListWidget*>("lstReview"))
            for (int i = 0; i < review->count(); ++i) add(*review, review->model()->index(i, 0), "decision " + std::to_string(i));
        // The graph's dots, one a decision of the game in play.
        if (auto* graph = coach.findChild<CourseGraph*>(); graph && graph->isVisible())
            for (std::size_t i = 0; i < graph->decisionCount(); ++i)
                items.push_back({&coach, graph->mapTo(&coach, graph->DecisionAt(i).toPoint()), "graph point " + std::to_string(i)});
        const int pick = Below(100);
        if (pick < 60 && !items.empty()) return Pick(items);
        if (pick < 90) {
            std::vector<QWidget*> parts;
            for (QWidget* w : coach.findChildren<QWidget*>())
                if (w->isVisible() && !w->rect().isEmpty()) parts.push_back(w);
            if (!parts.empty()) {
                QWidget* w = Pick(parts);
                const QPoint at(Below(w->width()), Below(w->height()));
                const std::string name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
                return {&coach, w->mapTo(&coach, at), name};
            }
        }
        return {&coach, QPoint(Below(coach.width()), Below(coach.height())), "anywhere"};
    }

    // While the dice roll: input of every kind, as the window system queues it (posted)
    // or hands it over at once, and close requests.
    void DuringRoll() {
        if (burst_ <= 0 && !Chance(3)) return;
        if (burst_ > 0 && !Chance(60)) return;
        --burst_;
        ++counts_.duringRolls;
        const Place p = SomePlace();
        if (!p.window || !p.window->windowHandle()) return;
        QWindow* handle = p.window->windowHandle();
        const QPointF global = p.window->mapToGlobal(p.at);
        // Now and then a close request, which holds until the roll is over.
        const int pick = Below(100);
        if (pick == 0) {
            if (Chance(50)) {
                Note("during the roll, queued close of " + p.window->objectName().toStdString());
                QCoreApplication::postEvent(handle, new QCloseEvent);
            } else {
                Note("during the roll, window system closes " + p.window->objectName().toStdString());
                CloseRequest(p.window, true);
            }
        } else if (pick <= 35) {
            Note("during the roll, queued click " + Describe(p));
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(handle, new QMouseEvent(type, p.at, global, Qt::LeftButton,
                                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                    Qt::NoModifier));
        } else if (pick <= 60) {
            const KeyPress k = Chance(70) ? Pick(kMapKeys) : Pick(kOtherKeys);
            Note("during the roll, queued key " + KeyName(k) + " in " + p.window->objectName().toStdString());
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(handle, new QKeyEvent(type, k.key, k.modifiers));
        } else if (pick <= 80) {
            Note("during the roll, click " + Describe(p));
            ClickAt(p, Qt::LeftButton, Chance(20));
        } else {
            const KeyPress k = Pick(kMapKeys);
            Note("during the roll, key " + KeyName(k) + " in " + p.window->objectName().toStdString());
            Type(p.window, k);
        }
    }

    const std::uint32_t seed_;
    const long long budget_;
    MonkeyCounts& counts_;
    std::mt19937 rng_;
    MonkeySeams seams_;
    CoachGate gate_;  // outlives every program's coach
    std::unique_ptr<App> app_;
    bool exited_ = false;
    long long done_ = 0;
    int burst_ = 0;
    int overEvents_ = 0;
    QTimer pump_;
    QPointer<QWidget> pumpingFor_;
    ScorePictures scores_;
    // The current main window's game as the monkey saw it: its positions in play order,
    // the last refusal or warning it said, and its input counted (see eventFilter).
    QPointer<DiceWindow> tracked_;
    std::vector<hint::CompactGame> history_;
    QString note_;
    long long inputs_ = 0;
    long long heldBy_ = -1;       // the input that held the move held now
    SpotId heldSpot_ = kNoSpot;
    // Game, Coach and the warning as the last check saw them; whether the warning went
    // on while both were off, since the coach last went off.
    bool wasCoachOn_ = false, wasWarnOn_ = false, warnedFromCoachOff_ = false;
    long long chosen_ = 0;        // the moves the window took
    SpotId lastChosen_ = kNoSpot;
    SpotId madeAgain_ = kNoSpot;  // the held move the event's click or key makes
    bool thought_ = false;        // the coach finished every analysis after this event
    struct DotClick {
        QPointer<CourseGraph> graph;
        std::size_t decision = 0;
        QString said;             // the decision's line in the review
        bool opened = false;      // the graph asked for it to be opened
    };
    DotClick dotClicked_;         // the graph's dot the event clicked
    std::deque<std::string> recent_;
    std::string failure_;
};

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer's report ends the program before any check can say what led there: the
// monkey's own account follows the report.
const Monkey* reporting = nullptr;
void ReportOnDeath() {
    if (reporting) std::fputs(reporting->Account("a sanitizer's report above").c_str(), stderr);
}
#endif

std::string RunMonkey(std::uint32_t seed, long long events, MonkeyCounts& counts) {
    // The offscreen platform says at every window what it cannot do (raise, grab the
    // keyboard) and at every click just outside a window that it is outside.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith("This plugin does not support") || text.contains("occurs outside target window")) return;
        previous(type, context, text);
    });
    std::string failure;
    {
        Monkey monkey(seed, events, counts);
#if defined(__SANITIZE_ADDRESS__)
        reporting = &monkey;
        __sanitizer_set_death_callback(ReportOnDeath);
#endif
        failure = monkey.Run();
#if defined(__SANITIZE_ADDRESS__)
        reporting = nullptr;
#endif
    }
    qInstallMessageHandler(previous);
    return failure;
}

} // namespace marvolt::test
