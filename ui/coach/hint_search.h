#pragma once
// The hint's search off the event thread. Start() searches a copy of the position on
// a worker thread (which uses up to four cores); found() reaches the window on its
// own thread, and only for the latest search that was neither cancelled nor
// overtaken by another Start(). So a result that arrives after the player has acted
// is dropped, and the window keeps painting and taking input while the search runs.
#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

#include "hint/search.h"

namespace marvolt {

class HintSearch : public QObject {
    Q_OBJECT
public:
    explicit HintSearch(QObject* parent = nullptr);
    ~HintSearch() override;  // cancels the search and waits for its thread

    void Start(const hint::CompactGame& position, const hint::Budget& budget);
    // The running search stops soon and its result is never delivered.
    void Cancel();
    bool Busy() const { return busy_->load(); }

Q_SIGNALS:
    void found(const marvolt::hint::Hint& hint);

private:
    std::jthread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::shared_ptr<std::atomic<bool>> busy_ = std::make_shared<std::atomic<bool>>(false);
    unsigned generation_ = 0;  // of the latest Start() or Cancel(), on the window's thread
};

} // namespace marvolt
