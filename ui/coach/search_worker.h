#pragma once
// The coach's searches off the window's thread, for Game, Hint and for the coach at the
// table alike. Start() analyses a copy of a position on a worker thread; done() reaches
// the window's thread only for the latest Start() that was neither cancelled nor
// overtaken by another: a search is never delivered stale. So a result that arrives
// after the player has acted is dropped, and the window keeps painting and taking
// input while the search runs.
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "hint/compact_game.h"
#include "hint/search.h"

namespace marvolt {

// What the coach makes of a position, on a worker thread: its search, the values of
// the choices or of the 36 throws; nothing when `cancel` was set meanwhile.
using Analyser = std::function<std::optional<hint::Hint>(const hint::CompactGame&, const std::atomic<bool>& cancel)>;
// The coach's search within `budget`.
Analyser AnalyserOf(const hint::Budget& budget);

class SearchWorker : public QObject {
    Q_OBJECT
public:
    explicit SearchWorker(QObject* parent = nullptr);
    ~SearchWorker() override;  // cancels the search and waits for its thread

    void Start(const hint::CompactGame& position, const Analyser& analyser);
    // The running search stops soon and its result is never delivered.
    void Cancel();
    bool Busy() const { return busy_->load(); }

Q_SIGNALS:
    // The latest search's result; nothing when the analyser found nothing.
    void done(const std::optional<marvolt::hint::Hint>& result);

private:
    std::jthread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::shared_ptr<std::atomic<bool>> busy_ = std::make_shared<std::atomic<bool>>(false);
    unsigned generation_ = 0;  // of the latest Start() or Cancel(), on the window's thread
};

} // namespace marvolt
