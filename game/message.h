#pragma once
// Which of the rules' messages a line of the window shows, and the numbers in it. The
// rules write the design's English caption (lblInstructions, lblEnd) and, beside it,
// this: what the caption says, so that the window shows it in the player's language
// by a lookup and never reads a caption back.
#include <array>
#include <cstdint>

namespace marvolt {

enum class MessageId : std::uint8_t {
    None,            // a line with no message: empty, or the single space lblEnd starts with
    Welcome,         // the instruction line, turn by turn
    YellowStart,
    BlueStart,
    YellowOccupies,
    RollNow,
    ChooseMove,
    NoMoves,
    YellowBonus,     // the end of each ball: %1 the ball's bonus, %2 the final score
    YellowStuck,
    GameOver,
    SectionBonus,    // the second line: a completed section's bonus (%1 points), then the rating
    Excellent,
    VeryGood,
    NotBad,
    AnotherGo,
};
inline constexpr int kMessageIds = int(MessageId::AnotherGo) + 1;  // None and every message

struct Message {
    MessageId id = MessageId::None;
    std::array<std::int16_t, 2> numbers{};  // what the caption says for %1 and %2
    friend constexpr bool operator==(const Message&, const Message&) = default;
};

} // namespace marvolt
