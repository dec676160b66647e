#pragma once
// The rules speak English: their messages reach the window as the very text an
// English player reads, and beside it which message it is with its numbers
// (game/message.h). The window shows them in the player's language by looking the
// message up in one table, the English text with %1, %2 where the rules put numbers,
// and filling the translated template with the rules' numbers.
#include <QString>
#include <string_view>

#include "game/message.h"

namespace marvolt {

// The template of `id`, one of the messages the rules show in lblInstructions and
// lblEnd; null for MessageId::None.
const char* MessageTemplate(MessageId id);

// The message in the language the game speaks; `caption`, the rules' own text,
// unchanged where there is no message or no translation.
QString MessageText(const Message& message, std::string_view caption);

}  // namespace marvolt
