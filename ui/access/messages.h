#pragma once
// The rules speak English: their messages reach the window as the very text an
// English player reads, and the game's state keeps exactly that. The window shows
// them in the player's language by finding each message's template in one table,
// the English text with %1, %2 where the rules put numbers, and filling the
// translated template with the same digits.
#include <QString>
#include <span>
#include <string>

namespace marvolt {

// Every message the rules show in lblInstructions and lblEnd, as templates.
std::span<const char* const> MessageTemplates();

// The template that `message` is made from, with the numbers it carries, in order;
// null for a text made from none (the empty lblEnd, its single space).
const char* MessageTemplateOf(const QString& message, QStringList* numbers = nullptr);

// The message in the language the game speaks; the rules' own text, unchanged,
// where there is no translation.
QString TranslateMessage(const std::string& message);

}  // namespace marvolt
