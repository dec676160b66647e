#pragma once
// Game, Warn before costly moves, in the main window: a move the guard warns of is
// held instead of made, and said; the same click or key again makes it, and any other
// input lets it go. The main window asks before every click on a spot and shows it
// every input; what to say and who hears of it stay the window's.
#include <QString>

#include <functional>
#include <optional>

#include "game/board.h"

class QEvent;
class QObject;

namespace marvolt {

class HeldMove {
public:
    // What to say instead of making the move to `spot`; none lets it go ahead.
    using Guard = std::function<std::optional<QString>(SpotId)>;
    // `letGo` hears whenever a held move is let go.
    explicit HeldMove(std::function<void()> letGo) : letGo_(std::move(letGo)) {}

    // Null: every move goes ahead.
    void SetGuard(Guard guard) { guard_ = std::move(guard); }
    SpotId spot() const { return held_; }

    // A click on `spot`, which the game offers or not: the warning when the move is held
    // now; none when it goes ahead (the move held before is let go either way).
    std::optional<QString> Hold(SpotId spot, bool offered);
    void LetGo();
    // An input to the main window (`board` its canvas): all but the press and release
    // of a click on the held spot let it go. A key the window takes has been answered
    // already, as a click or a refusal.
    void Watch(const QObject* watched, const QEvent& event, const QObject* board);

private:
    std::function<void()> letGo_;
    Guard guard_;
    SpotId held_ = kNoSpot;
};

} // namespace marvolt
