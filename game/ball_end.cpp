// The end of a ball: the yellow ball hands over to the blue one, the blue ball ends the game.
#include "game.h"

namespace marvolt {

void Game::YellowBallDone() {
    SetPosition(kNoSpot);  // "BlueBall"
    intYellowBonus = static_cast<std::int16_t>(intYellowSections * 100);
    intScore = static_cast<std::int16_t>(intScore + intYellowBonus);
    txtScore = std::to_string(intScore);
    pctWizVisible = true;
    blnWizardShown = true;
    const std::string bonus = std::to_string(intYellowBonus);
    if (!blnYellowStuck)
        lblInstructions = "Bonus score for Yellow Ball is " + bonus +
                          ". You're halfway there! Now play the blue ball.";
    else
        lblInstructions = "Sorry no more moves available with the yellow ball." +
                          std::string(" Bonus score for Yellow Ball is ") + bonus +
                          ". Now play the blue ball.";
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
    txtScore = std::to_string(intScore);
    pctWizVisible = true;
    blnWizardShown = true;
    lblInstructions = "Bonus score for the blue ball is " + std::to_string(intBlueBonus) +
                      ". Game over! " + " Final Score is " + std::to_string(intScore) + ".";
    lblEnd = Rating(intScore);
    lblAgainVisible = cmdYesVisible = cmdNoVisible = true;
    // No spot takes a move any more; a click on a target left on from the last roll
    // would otherwise empty lblEnd and take the rating away with it.
    targetEnabled.fill(false);
}

} // namespace marvolt
