#pragma once
// The keys that move the ball, one per compass direction, as the window reads them
// and as a screen reader names them to the player, and what a key means on the board.
#include <Qt>
#include <array>
#include <optional>

#include "game/board.h"

class QKeyEvent;

namespace marvolt {

struct DirectionKey {
    Direction direction;
    Qt::Key key;        // also on the keypad with Num Lock off
    Qt::Key keypadKey;  // the keypad digit with Num Lock on
    // In English, marked for translation in the context "Spoken", where they are said.
    const char* keyName;
    const char* directionName;
};

inline constexpr std::array<DirectionKey, kDirections> kDirectionKeys = {{
    {Direction::N, Qt::Key_Up, Qt::Key_8,
     QT_TRANSLATE_NOOP("Spoken", "Up"), QT_TRANSLATE_NOOP("Spoken", "north")},
    {Direction::S, Qt::Key_Down, Qt::Key_2,
     QT_TRANSLATE_NOOP("Spoken", "Down"), QT_TRANSLATE_NOOP("Spoken", "south")},
    {Direction::W, Qt::Key_Left, Qt::Key_4,
     QT_TRANSLATE_NOOP("Spoken", "Left"), QT_TRANSLATE_NOOP("Spoken", "west")},
    {Direction::E, Qt::Key_Right, Qt::Key_6,
     QT_TRANSLATE_NOOP("Spoken", "Right"), QT_TRANSLATE_NOOP("Spoken", "east")},
    {Direction::NW, Qt::Key_Home, Qt::Key_7,
     QT_TRANSLATE_NOOP("Spoken", "Home"), QT_TRANSLATE_NOOP("Spoken", "north-west")},
    {Direction::NE, Qt::Key_PageUp, Qt::Key_9,
     QT_TRANSLATE_NOOP("Spoken", "Page Up"), QT_TRANSLATE_NOOP("Spoken", "north-east")},
    {Direction::SW, Qt::Key_End, Qt::Key_1,
     QT_TRANSLATE_NOOP("Spoken", "End"), QT_TRANSLATE_NOOP("Spoken", "south-west")},
    {Direction::SE, Qt::Key_PageDown, Qt::Key_3,
     QT_TRANSLATE_NOOP("Spoken", "Page Down"), QT_TRANSLATE_NOOP("Spoken", "south-east")},
}};

inline const DirectionKey& KeyOf(Direction d) {
    for (const DirectionKey& k : kDirectionKeys)
        if (k.direction == d) return k;
    return kDirectionKeys[0];
}

// A key the board answers, for a ball on `ball` (kNoSpot: none on the board yet).
struct BoardKey {
    SpotId spot;                    // the spot it points at; kNoSpot where there is none
    const DirectionKey* direction;  // the direction it names; null for a top circle's digit
};

// A digit 1 to 6 off the keypad names that top circle; a direction key (also on the
// keypad, with Num Lock on or off) the spot beside the ball's that way, none past the
// board's edge. Any other key means nothing to the board. The modifiers other than
// the keypad's are the caller's to look at.
std::optional<BoardKey> ReadBoardKey(const QKeyEvent& key, SpotId ball);

} // namespace marvolt
