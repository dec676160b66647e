#include "ui/access/messages.h"

#include <QCoreApplication>
#include <array>

namespace marvolt {
namespace {

constexpr const char* kContext = "Messages";

// In the order of MessageId, from the first message on.
constexpr std::array<const char*, kMessageIds - 1> kTemplates = {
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

}  // namespace

const char* MessageTemplate(MessageId id) {
    return id == MessageId::None ? nullptr : kTemplates[std::size_t(id) - 1];
}

QString MessageText(const Message& message, std::string_view caption) {
    const QString english = QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    const char* pattern = MessageTemplate(message.id);
    if (!pattern) return english;
    QString shown = QCoreApplication::translate(kContext, pattern);
    if (shown == QLatin1String(pattern)) return english;  // no translation: the rules' own words
    // As many numbers as the English template has places for, each in turn.
    const QLatin1String places(pattern);
    for (std::size_t i = 0; i < message.numbers.size() && places.contains(QLatin1String(i ? "%2" : "%1")); ++i)
        shown = shown.arg(message.numbers[i]);
    return shown;
}

}  // namespace marvolt
