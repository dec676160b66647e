// Moving a ball: the click events of the spots, the move itself, the stuck test
// that ends a ball with no way on, and the move into a bottom spot.
#include "game.h"

namespace marvolt {

void Game::ClickDot(SpotId dot) {
    lblEnd = "";
    if (spotColour[dot] != Palette::Black) {
        seams_.Beep();
        return;
    }
    MoveInto(dot);
}

void Game::ClickScoringSpot(SpotId spot) {
    if (spot < 0 || spot >= kSpots || Board::Get().spot(spot).kind != SpotKind::Scoring) return;
    if (spotColour[spot] != Palette::LightGrey) {
        seams_.Beep();
        return;
    }
    MoveInto(spot);
}

void Game::ClickBottom(SpotId bottom) {
    if (spotColour[bottom] == Palette::Yellow) {
        seams_.Beep();
        return;
    }
    MoveIntoBottom(bottom);
}

void Game::MoveInto(SpotId target) {
    const Board& board = Board::Get();
    const Move* link = board.FindLink(positionSpot, target);
    if (!link) return;
    if (!Permits(link->direction)) {
        seams_.Beep();
        return;
    }
    const Palette colour = BallColour();
    pathLines[link->line] = {true, colour};
    spotColour[link->to] = colour;
    SetPosition(target);

    ClearTargets();
    cmdRollEnabled = true;
    lblInstructions = "Now roll the dice!";
    const Spot& spot = board.spot(link->to);
    if (spot.kind == SpotKind::Scoring) ScoreSpot(spot.section);
    if (spot.row >= 1 && spot.row <= 12) StuckTest(link->to);
}

void Game::StuckTest(SpotId at) {
    if (FreeWays(at)) return;
    if (strBall == "Blue") {
        GameOver();
        return;
    }
    strBall = "Blue";
    blnYellowStuck = true;
    YellowBallDone();
}

void Game::MoveIntoBottom(SpotId bottom) {
    const Board& board = Board::Get();
    const Move* link = board.FindLink(positionSpot, bottom);
    if (!link) return;
    if (!Permits(link->direction)) {
        seams_.Beep();
        return;
    }
    pathLines[link->line].visible = true;
    SetPosition(bottom);
    const bool yellow = strBall == "Yellow";
    const Palette colour = yellow ? Palette::Yellow : Palette::LightBlue;
    spotColour[bottom] = colour;
    pathLines[link->line].colour = colour;
    AddToScore(board.spot(bottom).points);
    if (yellow) {
        strBall = "Blue";
        YellowBallDone();
    } else {
        GameOver();
    }
}

} // namespace marvolt
