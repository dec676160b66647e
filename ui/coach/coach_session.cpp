#include "ui/coach/coach_session.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

#include "hint/coach.h"
#include "hint/search.h"
#include "ui/access/board_accessible.h"
#include "ui/coach/coach_window.h"
#include "ui/coach/hint_marks.h"
#include "ui/access/spoken.h"

namespace marvolt {

namespace {

using hint::CompactGame;
using hint::Phase;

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

CoachSession::CoachSession(Analyser analyser, QObject* parent) : QObject(parent), analyser_(std::move(analyser)) {
    connect(&worker_, &SearchWorker::done, this, &CoachSession::Arrived);
}

CoachSession::~CoachSession() {
    closing_ = true;
    worker_.Cancel();
    delete window_.data();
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
    if (!window_->isVisible()) {
        window_->PlaceBeside(main_->window());
        window_->show();
    }
}

void CoachSession::Follow(FollowedGame* main) {
    for (const QMetaObject::Connection& c : connections_) disconnect(c);
    connections_.clear();
    worker_.Cancel();
    running_.reset();
    positions_.clear();
    lastSaid_.clear();
    hintWanted_ = false;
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
    Q_EMIT hintFound(*latest.search);
}

QString CoachSession::CostlyMoveSaid(SpotId spot, double cost, SpotId best) {
    return QCoreApplication::translate("frmCoach", "%1 is expected to cost %2 against the best, %3. Choose it again to make the move.")
        .arg(SpotName(spot), FormatScore(cost), SpotName(best));
}

void CoachSession::Observe() {
    if (!main_ || main_->rolling()) return;
    const CompactGame compact = CompactGame::From(main_->game().state());
    if (positions_.empty() || !(positions_.back().compact == compact)) {
        positions_.push_back({main_->game().state(), compact, std::nullopt, std::nullopt});
        if (window_) window_->ShowNote({});
        // The player moved on: the latest position goes first.
        if (running_ && *running_ + 1 != positions_.size()) {
            worker_.Cancel();
            running_.reset();
        }
    }
    StartNext();
    Refresh();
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
    // The ranking of the choices a roll offers is said as soon as it is known.
    if (window_ && main_ && index + 1 == positions_.size() && positions_[index].analysis &&
        positions_[index].analysis->stage == CoachView::Stage::Choice) {
        lastSaid_ = window_->Headline();
        Announce(&main_->window(), lastSaid_);
    }
    OfferHint();
    Q_EMIT analysed();
}

CoachReview CoachSession::Review() const {
    if (!main_) return {};
    // The engine's review of the main window's record, from the searches made here: the
    // position each input was played in is found among the positions seen, in play order.
    const GameRecord& record = main_->record();
    std::vector<std::size_t> playedIn(record.events.size(), positions_.size());
    std::size_t seen = 0;
    const hint::GameReview engine = hint::AssembleReview(
        record, [&](const CompactGame& position, std::size_t event) -> const hint::Hint* {
            const auto p = std::find_if(positions_.begin() + std::ptrdiff_t(seen), positions_.end(),
                                        [&](const Position& q) { return q.compact == position; });
            if (p == positions_.end() || !p->search) return nullptr;  // the coach came on later
            seen = std::size_t(p - positions_.begin());
            playedIn[event] = seen;
            return &*p->search;
        });

    CoachReview review;
    review.start = engine.start;
    review.final = engine.final;
    review.luck = engine.luck;
    review.cost = engine.cost;
    // Each decision with the roll it answered, counted over the rolls the game took.
    int rolls = 0;
    std::size_t event = 0;
    for (const hint::ReviewedDecision& d : engine.decisions) {
        for (; event < std::size_t(d.event); ++event)
            rolls += record.events[event].input.kind == Input::Kind::Roll && record.events[event].outcome.Acted();
        review.decisions.push_back({positions_[playedIn[std::size_t(d.event)]].state, d.made, d.best, d.cost, d.withinNoise, rolls});
    }
    return review;
}

CoachView CoachSession::View() const {
    CoachView view;
    if (!positions_.empty()) {
        const Position& latest = positions_.back();
        if (latest.compact.phase == Phase::Over) {
            // The review, once every position of the game is analysed.
            if (!NextToAnalyse()) {
                view.stage = CoachView::Stage::Review;
                view.review = Review();
            }
        } else if (latest.analysis) {
            view = *latest.analysis;
        }
    }
    for (const Position& p : positions_)
        if (p.analysis && p.analysis->stage == CoachView::Stage::BeforeRoll)
            view.course.push_back({p.analysis->expected, p.compact.score});
    return view;
}

std::vector<CompactGame> CoachSession::positions() const {
    std::vector<CompactGame> games;
    for (const Position& p : positions_) games.push_back(p.compact);
    return games;
}

void CoachSession::Refresh() {
    if (window_) window_->ShowView(View());
}

} // namespace marvolt
