#include "ui/held_move.h"

#include <QMouseEvent>

#include "ui/board/layout.h"

namespace marvolt {

std::optional<QString> HeldMove::Hold(SpotId spot, bool offered) {
    const bool again = held_ != kNoSpot && spot == held_;
    LetGo();
    if (!guard_ || again || !offered) return std::nullopt;
    std::optional<QString> warning = guard_(spot);
    if (warning) held_ = spot;
    return warning;
}

void HeldMove::LetGo() {
    if (held_ == kNoSpot) return;
    held_ = kNoSpot;
    letGo_();
}

void HeldMove::Watch(const QObject* watched, const QEvent& event, const QObject* board) {
    if (held_ == kNoSpot) return;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // The press and release of a click on the held spot's target are its own: the
        // click makes the move.
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        if (watched != board || mouse.button() != Qt::LeftButton || layout::SpotAtPoint(mouse.position()) != held_)
            LetGo();
        break;
    }
    case QEvent::KeyPress:
        LetGo();
        break;
    default:
        break;
    }
}

} // namespace marvolt
