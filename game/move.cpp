// Moving a ball: the click events of the spots, the move itself, the stuck test
// that ends a ball with no way on, and the move into a bottom spot.
#include "game.h"

namespace marvolt {

void Game::ClickDot(SpotId dot) {
    lblEnd = "";
    endMessage = {};
    if (spotColour[dot] != Palette::Black) return Refuse(Refusal::Visited);
    MoveInto(dot);
}

void Game::ClickScoringSpot(SpotId spot) {
    if (spotColour[spot] != Palette::LightGrey) return Refuse(Refusal::Visited);
    MoveInto(spot);
}

void Game::ClickBottom(SpotId bottom) {
    if (spotColour[bottom] == Palette::Yellow) return Refuse(Refusal::Visited);
    MoveIntoBottom(bottom);
}

bool Game::PassLink(SpotId target) {
    const Move* link = Board::Get().FindLink(positionSpot, target);
    if (!link) {
        // A target left on from the yellow ball's last move: nothing leads there now.
        outcome_.refusal = Refusal::NoLink;
        return false;
    }
    NoteWay(*link);
    if (!Permits(link->direction)) {
        Refuse(Refusal::NotPermitted);
        return false;
    }
    outcome_.kind = Outcome::Kind::Moved;
    const Palette colour = BallColour();
    pathLines[link->line] = {true, colour};
    spotColour[target] = colour;
    SetPosition(target);
    return true;
}

void Game::MoveInto(SpotId target) {
    if (!PassLink(target)) return;
    ClearTargets();
    cmdRollEnabled = true;
    lblInstructions = "Now roll the dice!";
    instructionsMessage = {MessageId::RollNow, {}};
    const Spot& spot = Board::Get().spot(target);
    if (spot.kind == SpotKind::Scoring) ScoreSpot(spot.section);
    if (HasStuckTest(spot.row)) StuckTest(target);
}

void Game::StuckTest(SpotId at) {
    if (FreeWays(at)) return;
    outcome_.ballEnd = BallEnd::Stuck;
    if (strBall == "Blue") {
        GameOver();
        return;
    }
    strBall = "Blue";
    blnYellowStuck = true;
    YellowBallDone();
}

void Game::MoveIntoBottom(SpotId bottom) {
    if (!PassLink(bottom)) return;
    AddToScore(Board::Get().spot(bottom).points);
    outcome_.ballEnd = BallEnd::Bottom;
    if (strBall == "Yellow") {
        strBall = "Blue";
        YellowBallDone();
    } else {
        GameOver();
    }
}

} // namespace marvolt
