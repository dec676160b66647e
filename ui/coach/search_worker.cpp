#include "ui/coach/search_worker.h"

#include <QMetaObject>

#include "ui/coach/worker_priority.h"

namespace marvolt {

Analyser AnalyserOf(const hint::Budget& budget) {
    return [budget](const hint::CompactGame& game, const std::atomic<bool>& cancel) -> std::optional<hint::Hint> {
        std::optional<hint::Hint> hint = hint::Search(game, budget, &cancel);
        if (!hint || hint->cancelled) return std::nullopt;
        return hint;
    };
}

SearchWorker::SearchWorker(QObject* parent) : QObject(parent) {}

SearchWorker::~SearchWorker() {
    Cancel();
    if (worker_.joinable()) worker_.join();
}

void SearchWorker::Cancel() {
    ++generation_;
    if (cancel_) cancel_->store(true);
}

void SearchWorker::Start(const hint::CompactGame& position, const Analyser& analyser) {
    Cancel();
    // A cancelled search returns within a few dozen rollouts, so this wait is short.
    if (worker_.joinable()) worker_.join();
    const unsigned generation = generation_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    busy_->store(true);
    worker_ = std::jthread([this, position, analyser, generation, cancel = cancel_, busy = busy_] {
        LowerThisThreadsPriority();
        std::optional<hint::Hint> result = analyser(position, *cancel);
        // Queued to the window's thread; dropped there when the player acted meanwhile,
        // and by Qt when this object is gone.
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result), generation] {
                if (generation == generation_) Q_EMIT done(result);
            },
            Qt::QueuedConnection);
        busy->store(false);
    });
}

} // namespace marvolt
