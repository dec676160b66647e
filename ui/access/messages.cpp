#include "ui/access/messages.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace marvolt {
namespace {

constexpr const char* kContext = "Messages";

constexpr std::array<const char*, 15> kTemplates = {
    // The instruction line, turn by turn.
    QT_TRANSLATE_NOOP("Messages", "Welcome to the Marvolt Wizard!             Begin by rolling the dice."),
    QT_TRANSLATE_NOOP("Messages", "Now select a starting point for the yellow ball."),
    QT_TRANSLATE_NOOP("Messages", "Now select a starting point for the blue ball."),
    QT_TRANSLATE_NOOP("Messages", "Sorry Yellow already occupies that spot, please roll again."),
    QT_TRANSLATE_NOOP("Messages", "Now roll the dice!"),
    QT_TRANSLATE_NOOP("Messages", "Now choose a point to move to."),
    QT_TRANSLATE_NOOP("Messages", "Sorry no moves are possible, please roll again."),
    // The end of each ball. %1 is the ball's bonus, %2 the final score.
    QT_TRANSLATE_NOOP("Messages",
                      "Bonus score for Yellow Ball is %1. You're halfway there! Now play the blue ball."),
    QT_TRANSLATE_NOOP("Messages",
                      "Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball "
                      "is %1. Now play the blue ball."),
    QT_TRANSLATE_NOOP("Messages", "Bonus score for the blue ball is %1. Game over!  Final Score is %2."),
    // The second line: a completed section's bonus (%1 points), then the rating.
    QT_TRANSLATE_NOOP("Messages", "Score Bonus of %1"),
    QT_TRANSLATE_NOOP("Messages", "Excellent, you are a true Marvolt Wizard!"),
    QT_TRANSLATE_NOOP("Messages", "Very good, you are well on your way to achieving Marvolt Wizardry!"),
    QT_TRANSLATE_NOOP("Messages", "Not bad, keep at it and one day you may achieve Marvolt Wizardry!"),
    QT_TRANSLATE_NOOP("Messages", "Have another go, I'm sure you'll do better next time!"),
};

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Whether `message` is `pattern` with a run of digits for each %1, %2; the digits in order.
bool Matches(QLatin1String pattern, const QString& message, QStringList& numbers) {
    numbers.clear();
    qsizetype m = 0;
    for (qsizetype p = 0; p < pattern.size(); ++p) {
        if (pattern[p] == QLatin1Char('%') && p + 1 < pattern.size() && IsDigit(pattern[p + 1])) {
            const qsizetype start = m;
            while (m < message.size() && IsDigit(message[m])) ++m;
            if (m == start) return false;
            numbers << message.mid(start, m - start);
            ++p;
        } else {
            if (m == message.size() || message[m] != pattern[p]) return false;
            ++m;
        }
    }
    return m == message.size();
}

}  // namespace

std::span<const char* const> MessageTemplates() { return kTemplates; }

const char* MessageTemplateOf(const QString& message, QStringList* numbers) {
    QStringList found;
    for (const char* pattern : MessageTemplates()) {
        if (!Matches(QLatin1String(pattern), message, found)) continue;
        if (numbers) *numbers = found;
        return pattern;
    }
    return nullptr;
}

QString TranslateMessage(const std::string& message) {
    const QString english = QString::fromStdString(message);
    QStringList numbers;
    const char* pattern = MessageTemplateOf(english, &numbers);
    if (!pattern) return english;
    QString shown = QCoreApplication::translate(kContext, pattern);
    if (shown == QLatin1String(pattern)) return english;  // no translation: the rules' own words
    for (const QString& number : numbers) shown = shown.arg(number);
    return shown;
}

}  // namespace marvolt
