// The end of a ball: the yellow ball hands over to the blue one, the blue ball ends the game.
#include "game.h"

namespace marvolt {

void Game::YellowBallDone() {
    SetPosition(kNoSpot);  // "BlueBall"
    intYellowBonus = static_cast<std::int16_t>(intYellowSections * 100);
    intScore = static_cast<std::int16_t>(intScore + intYellowBonus);
    txtScore.clear().append(intScore);
    pctWizVisible = true;
    blnWizardShown = true;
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

namespace {
const char* Rating(int score) {
    if (score > 10000) return "Excellent, you are a true Marvolt Wizard!";
    if (score > 7500) return "Very good, you are well on your way to achieving Marvolt Wizardry!";
    if (score > 5000) return "Not bad, keep at it and one day you may achieve Marvolt Wizardry!";
    return "Have another go, I'm sure you'll do better next time!";
}
} // namespace

void Game::GameOver() {
    cmdRollEnabled = false;
    intBlueBonus = static_cast<std::int16_t>(intBlueSections * 100);
    intScore = static_cast<std::int16_t>(intScore + intBlueBonus);
    txtScore.clear().append(intScore);
    pctWizVisible = true;
    blnWizardShown = true;
    lblInstructions.clear()
        .append("Bonus score for the blue ball is ")
        .append(intBlueBonus)
        .append(". Game over! ")
        .append(" Final Score is ")
        .append(intScore)
        .append(".");
    lblEnd = Rating(intScore);
    lblAgainVisible = cmdYesVisible = cmdNoVisible = true;
    // No spot takes a move any more; a click on a target left on from the last roll
    // would otherwise empty lblEnd and take the rating away with it.
    targetEnabled.fill(false);
}

} // namespace marvolt
