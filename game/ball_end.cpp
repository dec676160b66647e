// The end of a ball: the yellow ball hands over to the blue one, the blue ball ends the game.
#include "game.h"

namespace marvolt {

// Ends the yellow ball's play: the bonus goes into the score and the outcome, then the state is
// left ready for a roll with the ball on no spot. Four sections entered give 4 * 100 = 400.
void Game::YellowBallDone() {
    SetPosition(kNoSpot);  // "BlueBall"
    intYellowBonus = static_cast<std::int16_t>(intYellowSections * kBallBonusPerSection);
    intScore = static_cast<std::int16_t>(intScore + intYellowBonus);
    outcome_.ballBonus = intYellowBonus;
    // Added rather than assigned, so points already counted in this outcome are kept; ballBonus
    // holds the bonus alone.
    outcome_.points = static_cast<std::int16_t>(outcome_.points + intYellowBonus);
    txtScore.clear().append(intScore);
    pctWizVisible = true;
    blnWizardShown = true;
    // The message id and the text below are chosen by the same flag and carry the same bonus, so a
    // change to one needs the other changed too.
    instructionsMessage = {blnYellowStuck ? MessageId::YellowStuck : MessageId::YellowBonus, {intYellowBonus, 0}};
    if (!blnYellowStuck)
        lblInstructions.clear()
            .append("Bonus score for Yellow Ball is ")
            .append(intYellowBonus)
            .append(". You're halfway there! Now play the blue ball.");
    else
        lblInstructions.clear()
            .append("Sorry no more moves available with the yellow ball.")
            .append(" Bonus score for Yellow Ball is ")
            .append(intYellowBonus)
            .append(". Now play the blue ball.");
    cmdRollEnabled = true;
    blnBlueStart = true;
}

// The bounds are exclusive and tested from the highest down: 10000 is still VeryGood, 10001 is
// Excellent, and 5000 gets HaveAnotherGo.
Rating RatingOf(int finalScore) {
    if (finalScore > 10000) return Rating::Excellent;
    if (finalScore > 7500) return Rating::VeryGood;
    if (finalScore > 5000) return Rating::NotBad;
    return Rating::HaveAnotherGo;
}

// Pairs with RatingText: a new rating needs a case in both, or it falls through to None here and
// to an empty text there.
MessageId RatingMessage(Rating rating) {
    switch (rating) {
    case Rating::Excellent: return MessageId::Excellent;
    case Rating::VeryGood: return MessageId::VeryGood;
    case Rating::NotBad: return MessageId::NotBad;
    case Rating::HaveAnotherGo: return MessageId::AnotherGo;
    case Rating::None: break;
    }
    return MessageId::None;
}

const char* RatingText(Rating rating) {
    switch (rating) {
    case Rating::Excellent: return "Excellent, you are a true Marvolt Wizard!";
    case Rating::VeryGood: return "Very good, you are well on your way to achieving Marvolt Wizardry!";
    case Rating::NotBad: return "Not bad, keep at it and one day you may achieve Marvolt Wizardry!";
    case Rating::HaveAnotherGo: return "Have another go, I'm sure you'll do better next time!";
    case Rating::None: break;
    }
    return "";
}

// The bonus must reach intScore before the final score, rating and texts are taken from it. With
// 7300 points and three blue sections, 300 is added and 7600 rates VeryGood, where 7300 would be
// NotBad.
void Game::GameOver() {
    cmdRollEnabled = false;
    intBlueBonus = static_cast<std::int16_t>(intBlueSections * kBallBonusPerSection);
    intScore = static_cast<std::int16_t>(intScore + intBlueBonus);
    outcome_.ballBonus = intBlueBonus;
    outcome_.points = static_cast<std::int16_t>(outcome_.points + intBlueBonus);
    outcome_.gameOver = true;
    outcome_.finalScore = intScore;
    outcome_.rating = RatingOf(intScore);
    txtScore.clear().append(intScore);
    pctWizVisible = true;
    blnWizardShown = true;
    instructionsMessage = {MessageId::GameOver, {intBlueBonus, intScore}};
    lblInstructions.clear()
        .append("Bonus score for the blue ball is ")
        .append(intBlueBonus)
        .append(". Game over! ")
        .append(" Final Score is ")
        .append(intScore)
        .append(".");
    // Both forms of the closing verdict come from outcome_.rating, so it has to be set by now.
    lblEnd = RatingText(outcome_.rating);
    endMessage = {RatingMessage(outcome_.rating), {}};
    lblAgainVisible = cmdYesVisible = cmdNoVisible = true;
    // No spot takes a move any more; a click on a target left on from the last roll
    // would otherwise empty lblEnd and take the rating away with it.
    targetEnabled.fill(false);
}

} // namespace marvolt
