#include "ui/coach/hint_search.h"

#include <QMetaObject>

#include "ui/coach/worker_priority.h"

namespace marvolt {

HintSearch::HintSearch(QObject* parent) : QObject(parent) {}

HintSearch::~HintSearch() {
    Cancel();
    if (worker_.joinable()) worker_.join();
}

void HintSearch::Cancel() {
    ++generation_;
    if (cancel_) cancel_->store(true);
}

void HintSearch::Start(const hint::CompactGame& position, const hint::Budget& budget) {
    Cancel();
    // A cancelled search returns within a few dozen rollouts, so this wait is short.
    if (worker_.joinable()) worker_.join();
    const unsigned generation = generation_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    busy_->store(true);
    worker_ = std::jthread([this, position, budget, generation, cancel = cancel_, busy = busy_] {
        LowerThisThreadsPriority();
        std::optional<hint::Hint> hint = hint::Search(position, budget, cancel.get());
        // Queued to the window's thread; dropped there when the player acted meanwhile,
        // and by Qt when this object is gone.
        QMetaObject::invokeMethod(
            this,
            [this, hint = std::move(hint), generation] {
                if (hint && !hint->cancelled && generation == generation_) Q_EMIT found(*hint);
            },
            Qt::QueuedConnection);
        busy->store(false);
    });
}

} // namespace marvolt
