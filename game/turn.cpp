// The turn sequence: the roll, the start choice of each ball with the doubles rule
// of the blue ball's start, and the instructions shown on the way.
#include "game.h"

namespace marvolt {

void Game::RollDice() {
    if (!cmdRollEnabled) return;
    BeginRoll();
    const int die1 = RollDie(0);
    const int die2 = RollDie(1);
    ThrowDice(die1, die2);
}

void Game::RollDiceWithFaces(int die1, int die2) {
    if (!cmdRollEnabled || die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return;
    BeginRoll();
    ThrowDice(die1, die2);
}

// Before the dice: so the frames show the compass unlit.
void Game::BeginRoll() {
    blnMoveFound = false;
    ResetCompass();
}

// The roll from the moment both dice have come to rest.
void Game::ThrowDice(int die1, int die2) {
    dieFace = {die1, die2};  // the faces left showing; the frames leave the same
    intDice = {die1, die2};
    WriteDiceCaptions(intDice[0], intDice[1]);
    CompassStep();
    cmdRollEnabled = false;

    const bool refused = blnBlueStart && lblDie == lblDie2 && CheckTakenStart();
    if (!refused) {
        if (blnYellowStart) {
            lblInstructions = "Now select a starting point for the yellow ball.";
            blnYellowStart = false;
        } else if (blnBlueStart) {
            lblInstructions = "Now select a starting point for the blue ball.";
            blnBlueStart = false;
        } else {
            lblInstructions = "Now choose a point to move to.";
        }
    }
    if (!blnWizardShown) pctWizVisible = false;
    OfferMoves();
}

bool Game::CheckTakenStart() {
    const int n = diceNumbers.die1;
    if (n < 1 || n > kColumns || spotColour[SpotAt(0, n - 1)] != Palette::Yellow) return false;
    cmdRollEnabled = true;
    lblInstructions = "Sorry Yellow already occupies that spot, please roll again.";
    return true;
}

void Game::ChooseStart(int index) {
    if (index < 0 || index >= kColumns) return;
    const SpotId circle = SpotAt(0, index);
    const int number = index + 1;
    if (spotColour[circle] == Palette::Yellow) {
        seams_.Beep();
        return;
    }
    // Only a die counts here, never the total.
    if (diceNumbers.die1 != number && diceNumbers.die2 != number) {
        seams_.Beep();
        return;
    }
    spotColour[circle] = BallColour();
    SetPosition(circle);

    if (!FreeWays(circle)) {
        GameOver();  // which also turns the six top targets off
        return;
    }
    blnWizardShown = false;
    FinishStart();
}

void Game::FinishStart() {
    for (int c = 0; c < kColumns; ++c) targetEnabled[SpotAt(0, c)] = false;
    ClearTargets();
    cmdRollEnabled = true;
    lblInstructions = "Now roll the dice!";
}

} // namespace marvolt
