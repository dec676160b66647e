// The turn sequence: the roll, the start choice of each ball with the doubles rule
// of the blue ball's start, and the instructions shown on the way.
#include "game.h"

namespace marvolt {

Outcome Game::RollDice() {
    if (!BeginRoll()) return outcome_;
    const int die1 = RollDie(0);
    const int die2 = RollDie(1);
    ThrowDice(die1, die2);
    return outcome_;
}

Outcome Game::RollDiceWithFaces(int die1, int die2) {
    // Faces that no die shows are no throw; a roll Roll does not take says why.
    if (cmdRollEnabled && (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6)) return outcome_ = {};
    if (BeginRoll()) ThrowDice(die1, die2);
    return outcome_;
}

// Before the dice: so the frames show the compass unlit. Whether Roll takes the click.
bool Game::BeginRoll() {
    outcome_ = {};
    outcome_.blue = strBall == "Blue";
    outcome_.from = positionSpot;
    if (!cmdRollEnabled) {
        // A start circle or a move is to be chosen first.
        outcome_.refusal = IsOver() ? Refusal::GameOver : Refusal::NotOffered;
        return false;
    }
    outcome_.kind = Outcome::Kind::Rolled;
    blnMoveFound = false;
    ResetCompass();
    return true;
}

// The roll from the moment both dice have come to rest.
void Game::ThrowDice(int die1, int die2) {
    dieFace = {die1, die2};  // the faces left showing; the frames leave the same
    outcome_.die1 = static_cast<std::uint8_t>(die1);
    outcome_.die2 = static_cast<std::uint8_t>(die2);
    intDice = {die1, die2};
    WriteDiceCaptions(intDice[0], intDice[1]);
    CompassStep();
    cmdRollEnabled = false;

    const bool refused = blnBlueStart && lblDie == lblDie2 && CheckTakenStart();
    if (refused) outcome_.refusal = Refusal::DoubleOnYellowStart;
    else {
        if (blnYellowStart) {
            lblInstructions = "Now select a starting point for the yellow ball.";
            instructionsMessage = {MessageId::YellowStart, {}};
            blnYellowStart = false;
        } else if (blnBlueStart) {
            lblInstructions = "Now select a starting point for the blue ball.";
            instructionsMessage = {MessageId::BlueStart, {}};
            blnBlueStart = false;
        } else {
            lblInstructions = "Now choose a point to move to.";
            instructionsMessage = {MessageId::ChooseMove, {}};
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
    instructionsMessage = {MessageId::YellowOccupies, {}};
    return true;
}

void Game::ChooseStart(int index) {
    if (index < 0 || index >= kColumns) return;
    const SpotId circle = SpotAt(0, index);
    const int number = index + 1;
    if (spotColour[circle] == Palette::Yellow) return Refuse(Refusal::Visited);
    // Only a die counts here, never the total; before the first roll no die shows anything.
    if (diceNumbers.die1 != number && diceNumbers.die2 != number)
        return Refuse(cmdRollEnabled ? Refusal::RollFirst : Refusal::NoDieShows);
    outcome_.kind = Outcome::Kind::Started;
    spotColour[circle] = BallColour();
    SetPosition(circle);

    if (!FreeWays(circle)) {
        outcome_.ballEnd = BallEnd::NoWayOn;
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
    instructionsMessage = {MessageId::RollNow, {}};
}

} // namespace marvolt
