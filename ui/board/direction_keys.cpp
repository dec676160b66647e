/*
 * Turns a key press into a board spot, trying top-circle digits before direction keys.
 */
#include "ui/board/direction_keys.h"

#include <QKeyEvent>

namespace marvolt {

std::optional<BoardKey> ReadBoardKey(const QKeyEvent& key, SpotId ball) {
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    if (!keypad && key.key() >= Qt::Key_1 && key.key() <= Qt::Key_6)
        return BoardKey{SpotAt(0, key.key() - Qt::Key_1), nullptr};
    for (const DirectionKey& step : kDirectionKeys) {
        // With no ball the key still counts: spot is kNoSpot but direction is set, unlike nullopt.
        if (step.key == key.key() || (keypad && step.keypadKey == key.key()))
            return BoardKey{ball == kNoSpot ? kNoSpot : Board::Beside(ball, step.direction), &step};
    }
    return std::nullopt;
}

} // namespace marvolt
