#pragma once
// The keys that move the ball, one per compass direction, as the window reads them
// and as a screen reader names them to the player.
#include <Qt>
#include <array>

#include "game/board.h"

namespace marvolt {

struct DirectionKey {
    Direction direction;
    int rowStep, columnStep;
    Qt::Key key;        // also on the keypad with Num Lock off
    Qt::Key keypadKey;  // the keypad digit with Num Lock on
    const char* keyName;
    const char* directionName;
};

inline constexpr std::array<DirectionKey, kDirections> kDirectionKeys = {{
    {Direction::N, -1, 0, Qt::Key_Up, Qt::Key_8, "Up", "north"},
    {Direction::S, 1, 0, Qt::Key_Down, Qt::Key_2, "Down", "south"},
    {Direction::W, 0, -1, Qt::Key_Left, Qt::Key_4, "Left", "west"},
    {Direction::E, 0, 1, Qt::Key_Right, Qt::Key_6, "Right", "east"},
    {Direction::NW, -1, -1, Qt::Key_Home, Qt::Key_7, "Home", "north-west"},
    {Direction::NE, -1, 1, Qt::Key_PageUp, Qt::Key_9, "Page Up", "north-east"},
    {Direction::SW, 1, -1, Qt::Key_End, Qt::Key_1, "End", "south-west"},
    {Direction::SE, 1, 1, Qt::Key_PageDown, Qt::Key_3, "Page Down", "south-east"},
}};

inline const DirectionKey& KeyOf(Direction d) {
    for (const DirectionKey& k : kDirectionKeys)
        if (k.direction == d) return k;
    return kDirectionKeys[0];
}

} // namespace marvolt
