/*
 * Turns a GameState into one named state, then lists the checks of that state's row that fail. The
 * instruction line is the only key: StateOf matches its text, StateProblems picks the row from the
 * result, and NameOf labels each complaint. Nothing is kept between calls, so a test can ask after
 * any event. An empty result means agreement, so callers compare it with "" and a failure prints
 * the whole list. When an instruction text changes in the game, StateOf must change with it, or
 * the state turns into Unknown.
 */
#pragma once
// The states of a game as the window shows them, told apart by the instruction
// line, and what each state's row says about Roll, the wizard and the targets.
#include <string>

#include "game/game.h"

namespace marvolt::test {

// The order matters: NameOf uses the value as an index, so a new state needs its name at the same
// place in that array.
enum class TurnState {
    WaitingForYellowStartRoll, YellowStartChoice, WaitingForRoll, MoveChoice, NoMove,
    WaitingForBlueStartRoll, BlueStartChoice, BlueStartRefused, GameOver, Unknown,
};

inline const char* NameOf(TurnState s) {
    constexpr const char* names[] = {"waiting for the yellow start roll", "yellow start choice",
                                     "waiting for a roll", "move choice", "no move",
                                     "waiting for the blue start roll", "blue start choice",
                                     "blue start refused", "game over", "unknown"};
    return names[static_cast<int>(s)];
}

inline TurnState StateOf(const GameState& g) {
    const std::string& m = g.lblInstructions;
    if (m == GameState::kWelcome) return TurnState::WaitingForYellowStartRoll;
    if (m == "Now select a starting point for the yellow ball.") return TurnState::YellowStartChoice;
    if (m == "Now roll the dice!") return TurnState::WaitingForRoll;
    if (m == "Now choose a point to move to.") return TurnState::MoveChoice;
    if (m == "Sorry no moves are possible, please roll again.") return TurnState::NoMove;
    // The yellow ball ends either in the bottom row or stuck, with a different text for each. Both
    // carry a bonus that varies, so only the fixed beginning is compared.
    if (m.starts_with("Bonus score for Yellow Ball is ") ||
        m.starts_with("Sorry no more moves available with the yellow ball."))
        return TurnState::WaitingForBlueStartRoll;
    if (m == "Now select a starting point for the blue ball.") return TurnState::BlueStartChoice;
    if (m == "Sorry Yellow already occupies that spot, please roll again.") return TurnState::BlueStartRefused;
    if (m.starts_with("Bonus score for the blue ball is ") && m.find("Game over!") != std::string::npos)
        return TurnState::GameOver;
    return TurnState::Unknown;
}

// What is wrong with the window in the state its instruction line names; empty when
// it matches the state's row.
inline std::string StateProblems(const GameState& g) {
    const Board& board = Board::Get();
    const TurnState state = StateOf(g);
    std::string problems;
    // Complaints are collected instead of ending the check at the first one, so a single call
    // shows all the failed checks of the row, one per line.
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) problems += std::string(NameOf(state)) + ": " + what + "\n";
    };
    // These are not opposites. With some circles on and some off, topsOn is false and anyTopOn is
    // true, so rows that want them all on and rows that want them all off both complain.
    bool topsOn = true, anyTopOn = false;
    for (int c = 0; c < kColumns; ++c) {
        topsOn = topsOn && g.targetEnabled[SpotAt(0, c)];
        anyTopOn = anyTopOn || g.targetEnabled[SpotAt(0, c)];
    }
    bool linkedOn = false;
    for (const Move& m : board.LinkedSpots(board.FindSpot(g.strPosition))) linkedOn = linkedOn || g.targetEnabled[m.to];
    const bool over = g.cmdYesVisible || g.cmdNoVisible || g.lblAgainVisible;
    // Outside GameOver a single one of the three controls is already wrong, while the GameOver row
    // asks for all three together.
    expect(state == TurnState::GameOver || !over, "Play Again? shown");

    switch (state) {
    case TurnState::WaitingForYellowStartRoll: {
        expect(g.cmdRollEnabled, "Roll disabled");
        expect(g.pctWizVisible, "wizard hidden");
        int on = 0;
        for (bool e : g.targetEnabled) on += e;
        // Six targets on in all, with the top ones among them, leaves no room for another.
        expect(topsOn && on == 6, "targets other than the six top ones");
        expect(g.strPosition.empty(), "a position");
        break;
    }
    case TurnState::YellowStartChoice:
    case TurnState::BlueStartChoice:
        expect(!g.cmdRollEnabled, "Roll enabled");
        expect(g.pctWizVisible, "wizard hidden");
        expect(topsOn, "a top target disabled");
        expect(g.strPosition == (state == TurnState::YellowStartChoice ? "" : "BlueBall"), "position");
        break;
    case TurnState::WaitingForRoll: {
        expect(g.cmdRollEnabled, "Roll disabled");
        const SpotId at = board.FindSpot(g.strPosition);
        expect(at != kNoSpot, "no position");
        const bool onTop = at != kNoSpot && board.spot(at).kind == SpotKind::Top;
        // A start click leaves the wizard up until the next roll, so its visibility must agree
        // with whether the ball stands on a top circle or has moved on.
        expect(g.pctWizVisible == onTop, onTop ? "wizard hidden after a start" : "wizard shown after a move");
        // Only linked spots and top circles are looked at; a target still on elsewhere is no
        // complaint in this row.
        expect(!linkedOn, "a spot linked to the position enabled");
        expect(!anyTopOn, "a top target enabled");
        break;
    }
    case TurnState::MoveChoice:
        expect(!g.cmdRollEnabled, "Roll enabled");
        expect(!g.pctWizVisible, "wizard shown");
        expect(linkedOn, "nothing offered");
        break;
    case TurnState::NoMove:
        expect(g.cmdRollEnabled, "Roll disabled");
        expect(!g.pctWizVisible, "wizard shown");
        expect(!linkedOn, "a spot linked to the position enabled");
        break;
    case TurnState::WaitingForBlueStartRoll:
        expect(g.cmdRollEnabled, "Roll disabled");
        expect(g.pctWizVisible, "wizard hidden");
        expect(!anyTopOn, "a top target enabled");
        expect(g.strPosition == "BlueBall", "position");
        break;
    case TurnState::BlueStartRefused:
        expect(g.cmdRollEnabled, "Roll disabled");
        expect(g.pctWizVisible, "wizard hidden");
        // Here the circles are on together with Roll, unlike the wait before the blue roll, where
        // they must be off.
        expect(topsOn, "a top target disabled");
        expect(g.strPosition == "BlueBall", "position");
        break;
    case TurnState::GameOver:
        expect(!g.cmdRollEnabled, "Roll enabled");
        expect(g.pctWizVisible, "wizard hidden");
        expect(g.cmdYesVisible && g.cmdNoVisible && g.lblAgainVisible, "Play Again? hidden");
        expect(!anyTopOn, "a top target enabled");
        // No enabled target accepts a move: each is visited or not linked from the position.
        for (SpotId id = 0; id < kSpots; ++id)
            if (g.targetEnabled[id] && g.IsFree(id) && board.FindLink(board.FindSpot(g.strPosition), id))
                expect(false, std::string("a free linked target stays on: ") + std::string(board.spot(id).name));
        break;
    case TurnState::Unknown:
        expect(false, "instruction line \"" + std::string(g.lblInstructions) + "\"");
        break;
    }
    return problems;
}

} // namespace marvolt::test
