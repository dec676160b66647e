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
    // In English, marked for translation in the context "Spoken", where they are said.
    const char* keyName;
    const char* directionName;
};

inline constexpr std::array<DirectionKey, kDirections> kDirectionKeys = {{
    {Direction::N, -1, 0, Qt::Key_Up, Qt::Key_8,
     QT_TRANSLATE_NOOP("Spoken", "Up"), QT_TRANSLATE_NOOP("Spoken", "north")},
    {Direction::S, 1, 0, Qt::Key_Down, Qt::Key_2,
     QT_TRANSLATE_NOOP("Spoken", "Down"), QT_TRANSLATE_NOOP("Spoken", "south")},
    {Direction::W, 0, -1, Qt::Key_Left, Qt::Key_4,
     QT_TRANSLATE_NOOP("Spoken", "Left"), QT_TRANSLATE_NOOP("Spoken", "west")},
    {Direction::E, 0, 1, Qt::Key_Right, Qt::Key_6,
     QT_TRANSLATE_NOOP("Spoken", "Right"), QT_TRANSLATE_NOOP("Spoken", "east")},
    {Direction::NW, -1, -1, Qt::Key_Home, Qt::Key_7,
     QT_TRANSLATE_NOOP("Spoken", "Home"), QT_TRANSLATE_NOOP("Spoken", "north-west")},
    {Direction::NE, -1, 1, Qt::Key_PageUp, Qt::Key_9,
     QT_TRANSLATE_NOOP("Spoken", "Page Up"), QT_TRANSLATE_NOOP("Spoken", "north-east")},
    {Direction::SW, 1, -1, Qt::Key_End, Qt::Key_1,
     QT_TRANSLATE_NOOP("Spoken", "End"), QT_TRANSLATE_NOOP("Spoken", "south-west")},
    {Direction::SE, 1, 1, Qt::Key_PageDown, Qt::Key_3,
     QT_TRANSLATE_NOOP("Spoken", "Page Down"), QT_TRANSLATE_NOOP("Spoken", "south-east")},
}};

inline const DirectionKey& KeyOf(Direction d) {
    for (const DirectionKey& k : kDirectionKeys)
        if (k.direction == d) return k;
    return kDirectionKeys[0];
}

} // namespace marvolt
