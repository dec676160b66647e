#include "ui/coach/coach_session.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMetaObject>
#include <QScreen>

#include <algorithm>

#include "game/record.h"
#include "game/seams.h"
#include "hint/coach.h"
#include "hint/search.h"
#include "ui/access/board_accessible.h"
#include "ui/coach/coach_dock.h"
#include "ui/coach/coach_window.h"
#include "ui/coach/hint_marks.h"
#include "ui/access/spoken.h"

namespace marvolt {

namespace {

using hint::CompactGame;
using hint::Phase;

// A search before a roll as the coach shows it along the game's path: the position is
// worth `value`, what the choice that led here was worth, and a throw that offers
// nothing leaves it so.
hint::Hint AtValue(hint::Hint search, double value) {
    search.expected = value;
    for (hint::ThrowValue& t : search.throws)
        if (t.noMove) t.expected = value;
    return search;
}

} // namespace

CoachView CoachSession::ViewOf(const hint::Hint& hint, SpotId position) {
    CoachView view;
    if (hint.atChoice) {
        view.stage = CoachView::Stage::Choice;
        view.position = position;
        for (const hint::ChoiceValue& c : hint.choices) view.choices.push_back({c.spot, c.expected, c.cost, c.withinNoise});
        // The coach's pick first, then the rest by cost.
        std::stable_sort(view.choices.begin(), view.choices.end(), [&](const CoachChoice& a, const CoachChoice& b) {
            return (a.spot == hint.best) != (b.spot == hint.best) ? a.spot == hint.best : a.cost < b.cost;
        });
    } else {
        view.stage = CoachView::Stage::BeforeRoll;
        view.expected = hint.expected;
        for (std::size_t i = 0; i < hint.throws.size(); ++i) view.throws[i] = {hint.throws[i].noMove, hint.throws[i].expected};
        view.noMoveChance = hint.noMoveChance;
    }
    return view;
}

CoachSession::Analyser CoachSession::ShippedAnalyser() { return AnalyserOf(hint::ShippedBudget(4)); }

CoachSession::CoachSession(Analyser analyser, GameReviews* reviews, QObject* parent)
    : QObject(parent), analyser_(std::move(analyser)), reviews_(reviews ? reviews : &ownReviews_) {
    connect(&worker_, &SearchWorker::done, this, &CoachSession::Arrived);
}

CoachSession::~CoachSession() {
    closing_ = true;
    worker_.Cancel();
    if (main_ && window_) UndockCoach(main_->window(), *window_);
    delete window_.data();
}

void CoachSession::SetDocked(bool docked) {
    if (main_ && window_ && !docked) UndockCoach(main_->window(), *window_);
    docked_ = docked;
    if (main_) ShowWindow();
}

void CoachSession::SetWarning(bool on) {
    warning_ = on;
    if (window_) window_->ShowWarning(on ? std::optional(kCostlyMove) : std::nullopt);
}

void CoachSession::ShowWindow() {
    if (!main_) return;
    if (!window_) {
        window_ = new CoachWindow;
        connect(window_, &QObject::destroyed, this, [this] {
            if (!closing_) Q_EMIT windowClosed();
        });
        // What changes there that the game's screen reader should hear, it hears as the game's.
        connect(window_, &CoachWindow::said, this, [this](const QString& text) {
            if (main_) Announce(&main_->window(), text);
        });
        // Escape there gives the keys back to the game, where its focus was.
        connect(window_, &CoachWindow::leave, this, [this] {
            if (!main_) return;
            main_->window().raise();
            main_->window().activateWindow();
        });
        // The game's keys from the Coach window; queued, since C closes the window that
        // sends it.
        connect(window_, &CoachWindow::gameKey, this, [this](const QKeySequence& key) {
            if (main_) main_->GiveKey(key);
        }, Qt::QueuedConnection);
        connect(window_, &CoachWindow::keysTaken, this, [this] {
            if (main_) Announce(&main_->window(), CoachWindow::KeysNote());
        });
        window_->ShowWarning(warning_ ? std::optional(kCostlyMove) : std::nullopt);
        Refresh();
    }
    if (docked_) {
        // As wide as it opens beside the game, as far as the screen leaves room.
        const QScreen* screen = main_->window().screen();
        const int room = screen ? screen->availableGeometry().width() - main_->window().frameGeometry().width() : 0;
        if (!IsDocked(*window_))
            DockCoach(main_->window(), *window_, std::clamp(room, window_->NarrowSize().width(), window_->WideSize().width()));
    } else if (!window_->isVisible()) {
        window_->PlaceBeside(main_->window());
        window_->show();
    }
}

void CoachSession::Follow(FollowedGame* main) {
    // Docked, the window leaves the main window before that one goes.
    if (main_ && window_ && main != main_) UndockCoach(main_->window(), *window_);
    for (const QMetaObject::Connection& c : connections_) disconnect(c);
    connections_.clear();
    worker_.Cancel();
    running_.reset();
    positions_.clear();
    lastSaid_.clear();
    hintWanted_ = false;
    reviews_->NewGame();
    main_ = main;
    if (main_) {
        connections_.push_back(connect(main_, &FollowedGame::rendered, this, &CoachSession::Observe));
        const auto note = [this](const QString& text) {
            if (window_) window_->ShowNote(text);
        };
        connections_.push_back(connect(main_, &FollowedGame::refused, this, note));
        // A held move: its note, and its row in the list.
        connections_.push_back(connect(main_, &FollowedGame::warned, this, [this](const QString& text, SpotId held) {
            if (!window_) return;
            window_->ShowNote(text);
            window_->ShowHeld(held);
        }));
        if (window_) {
            window_->ShowNote({});
            window_->ShowHeld(kNoSpot);
        }
        ShowWindow();
        Observe();
    } else {
        // No game to follow until the next main window opens.
        if (window_) window_->hide();
        Refresh();
    }
}

std::optional<QString> CoachSession::WarningFor(SpotId spot) const {
    if (!main_ || positions_.empty()) return std::nullopt;
    const Position& latest = positions_.back();
    if (!latest.analysis || latest.analysis->stage != CoachView::Stage::Choice ||
        !(latest.compact == CompactGame::From(main_->game().state())))
        return std::nullopt;
    const std::vector<CoachChoice>& choices = latest.analysis->choices;
    const auto choice = std::find_if(choices.begin(), choices.end(), [&](const CoachChoice& c) { return c.spot == spot; });
    if (choice == choices.end() || hint::MarkOf(choice->cost, choice->asGood) < hint::Mark::Mistake) return std::nullopt;
    return CostlyMoveSaid(spot, choice->cost, choices.front().spot);
}

void CoachSession::AskHint() {
    hintWanted_ = true;
    OfferHint();
}

void CoachSession::OfferHint() {
    if (!hintWanted_ || !main_ || main_->rolling() || positions_.empty()) return;
    const Position& latest = positions_.back();
    if (!latest.search || !(latest.compact == CompactGame::From(main_->game().state()))) return;
    hintWanted_ = false;
    // What the Coach window shows of it.
    const std::optional<double> value = latest.search->atChoice ? std::nullopt : TracePath().value;
    Q_EMIT hintFound(value ? AtValue(*latest.search, *value) : *latest.search);
}

QString CoachSession::CostlyMoveSaid(SpotId spot, double cost, SpotId best) {
    return QCoreApplication::translate("frmCoach", "%1 is expected to cost %2 against the best, %3. Choose it again to make the move.")
        .arg(SpotName(spot), FormatScore(cost), SpotName(best));
}

void CoachSession::Observe() {
    if (!main_ || main_->rolling()) return;
    const CompactGame compact = CompactGame::From(main_->game().state());
    bool handed = false;
    if (positions_.empty() || !(positions_.back().compact == compact)) {
        positions_.push_back({main_->record().events.size(), compact, std::nullopt, std::nullopt});
        handed = HandOn(positions_.size() - 1);
        if (window_) window_->ShowNote({});
        // The player moved on: the latest position goes first.
        if (running_ && *running_ + 1 != positions_.size()) {
            worker_.Cancel();
            running_.reset();
        }
    }
    StartNext();
    Refresh();
    if (handed) SayRanking(positions_.size() - 1);
}

bool CoachSession::HandOn(std::size_t index) {
    Position& p = positions_[index];
    if (index == 0 || !hint::IsChoice(p.compact.phase)) return false;
    const Position& before = positions_[index - 1];
    if (!before.search) return false;
    CompactGame rolled = before.compact;
    rolled.Roll(p.compact.die1, p.compact.die2);
    if (!(rolled == p.compact)) return false;
    std::optional<hint::Hint> answer = hint::AnswerOf(*before.search, p.compact.die1, p.compact.die2);
    if (!answer) return false;
    p.analysis = ViewOf(*answer, p.compact.position);
    p.search = std::move(answer);
    return true;
}

void CoachSession::SayRanking(std::size_t index) {
    // The ranking of the choices a roll offers is said as soon as it is known.
    if (window_ && main_ && index + 1 == positions_.size() && positions_[index].analysis &&
        positions_[index].analysis->stage == CoachView::Stage::Choice) {
        lastSaid_ = window_->Headline();
        Announce(&main_->window(), lastSaid_);
    }
}

std::optional<std::size_t> CoachSession::NextToAnalyse() const {
    for (std::size_t i = positions_.size(); i-- > 0;)
        if (!positions_[i].analysis && positions_[i].compact.phase != Phase::Over) return i;
    return std::nullopt;
}

void CoachSession::StartNext() {
    if (running_) return;
    const std::optional<std::size_t> next = NextToAnalyse();
    if (!next) return;
    running_ = next;
    worker_.Start(positions_[*next].compact, analyser_);
}

void CoachSession::Arrived(const std::optional<hint::Hint>& search) {
    // The worker delivers only the latest start's, and the latest start is running_'s.
    const std::size_t index = *running_;
    running_.reset();
    if (index < positions_.size() && search) {
        Position& p = positions_[index];
        p.analysis = ViewOf(*search, p.compact.position);
        p.search = search;
    }
    StartNext();
    Refresh();
    SayRanking(index);
    OfferHint();
    Q_EMIT analysed();
}

const CoachSession::Position* CoachSession::PlayedIn(std::size_t event) const {
    const auto after = std::upper_bound(positions_.begin(), positions_.end(), event,
                                        [](std::size_t e, const Position& p) { return e < p.event; });
    return after == positions_.begin() ? nullptr : &after[-1];
}

CoachSession::Path CoachSession::TracePath() const {
    Path path;
    if (!main_) return path;
    // The engine's review of the game's record, from the searches made here.
    const GameRecord& record = main_->record();
    hint::ReviewAssembly assembly;
    for (std::size_t i = 0; i < record.events.size(); ++i) {
        const GameRecord::Event& e = record.events[i];
        const Position* in = assembly.NeedsSearch(e) ? PlayedIn(i) : nullptr;
        assembly.Add(i, e, in && in->search && in->compact == assembly.position() ? &*in->search : nullptr);
    }
    path.review = assembly.review();
    path.value = assembly.value();
    return path;
}

CoachReview CoachSession::Review(const Path& path) const {
    const hint::GameReview& engine = path.review;
    CoachReview review{engine.fromRoll, engine.startScore, engine.start, engine.final, engine.luck, engine.cost, {}};
    // Each decision's position, had by playing the record again up to it.
    SystemSeams seams;
    Game game(seams);
    std::size_t played = 0;
    for (const hint::ReviewedDecision& d : engine.decisions) {
        for (; played < std::size_t(d.event); ++played) Play(game, main_->record().events[played].input);
        const Position* in = PlayedIn(std::size_t(d.event));
        review.decisions.push_back({game.state(), d.made, d.best, d.cost, d.withinNoise, d.roll,
                                    in && in->analysis ? in->analysis->choices : std::vector<CoachChoice>{}, d.reason});
    }
    review.over = engine.over;
    return review;
}

CoachView CoachSession::View() const {
    CoachView view;
    const Path path = TracePath();
    if (!positions_.empty()) {
        const Position& latest = positions_.back();
        if (latest.compact.phase == Phase::Over) {
            // The review, once every position of the game is analysed.
            if (!NextToAnalyse()) {
                view.stage = CoachView::Stage::Review;
                view.review = Review(path);
            }
        } else if (latest.analysis) {
            view = *latest.analysis;
            // Before a roll, the search's own value only where the coach came on.
            if (view.stage == CoachView::Stage::BeforeRoll && path.value && latest.search)
                view = ViewOf(AtValue(*latest.search, *path.value), latest.compact.position);
        }
    }
    view.course.clear();
    for (const hint::ReviewedRoll& r : path.review.rolls) view.course.push_back({r.before, r.score, r.roll});
    if (!positions_.empty() && view.stage == CoachView::Stage::BeforeRoll && main_) {
        int rolls = 0;
        for (const GameRecord::Event& e : main_->record().events)
            rolls += e.input.kind == Input::Kind::Roll && e.outcome.Acted();
        view.course.push_back({view.expected, positions_.back().compact.score, rolls + 1});
    }
    view.games = reviews_->games();
    return view;
}

std::vector<CompactGame> CoachSession::positions() const {
    std::vector<CompactGame> games;
    for (const Position& p : positions_) games.push_back(p.compact);
    return games;
}

void CoachSession::Refresh() {
    // The review so far is kept as the game goes on: a game left at any point keeps it.
    if (std::any_of(positions_.begin(), positions_.end(), [](const Position& p) { return p.search.has_value(); }))
        reviews_->Update(Review(TracePath()));
    if (window_) window_->ShowView(View());
}

} // namespace marvolt
