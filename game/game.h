#pragma once
// One game of The Marvolt Wizard: a GameState and the procedures that play it.
//
// Protocol: a front end owns one Game per main window and calls exactly the
// player's actions: RollDice() for the Roll button, ClickTarget() for a click on
// a spot's click target. Each call runs to completion (RollDice() pauses through
// Seams::Sleep during its die frames, kDieFrames a die, and calls Seams::Changed() before each
// pause so the window can paint the frame). After a call the front end renders
// state(); nothing else changes it. A game is never reset: a new game is a new Game.
//
// Another player of the same position (a test, the benchmark, a replay of a game's
// record) plays a copy of the state with a Game of its own, on seams of its own, and
// rolls with RollDiceWithFaces(): the same roll without the frames, so it never
// touches the window's random source, clock, beep or painting. The hint plays its
// many games on the compact copy of the rules instead (hint/compact_game.h).
#include <array>
#include <cstdint>

#include "board.h"
#include "game_state.h"
#include "outcome.h"
#include "seams.h"

namespace marvolt {

// A few spots, in board order, held without allocating.
class SpotList {
public:
    static constexpr int kCapacity = kColumns + kDirections;  // the top row, or a ball's neighbours

    const SpotId* begin() const { return spots_.data(); }
    const SpotId* end() const { return spots_.data() + count_; }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    SpotId operator[](int i) const { return spots_[i]; }
    void push_back(SpotId spot) { spots_[count_++] = spot; }
    // Writes the spot in the next place and keeps it there only if `keep`: a list of
    // candidates filled this way costs no branch per candidate.
    void push_back_if(SpotId spot, bool keep) {
        spots_[count_] = spot;
        count_ += keep;
    }

private:
    std::array<SpotId, kCapacity> spots_{};
    int count_ = 0;
};

class Game : private GameState {
public:
    explicit Game(Seams& seams, const GameState& start = GameState{});
    Game(const Game&) = delete;  // a copy would share the seams: copy state() instead
    Game& operator=(const Game&) = delete;

    static constexpr const char* kWelcome = GameState::kWelcome;
    // The roll's animation: this many frames a die, each shown for this many seconds.
    static constexpr int kDieFrames = 8;
    static constexpr float kFramePause = 0.05f;

    // ---- The player's actions, each saying what it did ----
    // The Click of cmdRoll: animated die frames choose the faces, then the
    // roll goes on as RollDiceWithFaces. Ignored while Roll is disabled, as a
    // disabled button takes no click.
    Outcome RollDice();
    // The same roll with the faces already chosen (1 to 6 each) and no frames.
    // It leaves the state exactly as RollDice() showing those faces would.
    Outcome RollDiceWithFaces(int die1, int die2);
    // A click on a spot's click target: ignored when the target is disabled (or
    // there is no such spot), with the reason it is off; else the click event of
    // that kind of target.
    Outcome ClickTarget(SpotId spot);

    // ---- Reads ----
    const GameState& state() const { return *this; }
    // Whether a click on the spot would act: start the ball there or move it there.
    // Every other click beeps or changes nothing (a dot's still empties lblEnd).
    bool Offered(SpotId spot) const;
    // Every offered spot, in board order.
    SpotList Choices() const;
    bool IsOver() const { return cmdYesVisible; }

private:
    friend class GameTestAccess;  // tests reach the steps below through it (tests/common)

    // ---- Click events of the click targets, each with its own test first ----
    void ChooseStart(int index);          // imgTop element index, 0..5
    void ClickDot(SpotId dot);            // imgDot
    void ClickScoringSpot(SpotId spot);   // img100TL1.., img400TR1.., img300, img100M, img500, img200
    void ClickBottom(SpotId bottom);      // imgBottom

    // ---- The rules, under their own names ----
    bool BeginRoll();
    void ThrowDice(int die1, int die2);
    int RollDie(int box);                 // box 0 is pctDie, 1 is pctDie2
    void Pause(float seconds);
    void ResetCompass();
    void CompassStep();
    bool CheckTakenStart();
    void FinishStart();
    void OfferMoves();
    void ShowNoMoves();
    void ClearTargets();
    // The opening of both moves: along the link from the ball's spot into the target,
    // in the ball's colour, where the throw permits its direction (else a beep).
    // Whether the ball passed.
    bool PassLink(SpotId target);
    void MoveInto(SpotId target);
    void MoveIntoBottom(SpotId bottom);
    void StuckTest(SpotId at);
    void ScoreSpot(Section section);
    void AddToScore(std::int16_t points);
    void AwardSectionBonus(Section section);
    void YellowBallDone();
    void GameOver();

    // A click's own test refused it: the beep, and the reason in the outcome.
    void Refuse(Refusal reason);
    // Why a spot's target is off, in the order a player asks: is the game over, is a
    // roll due, was the spot visited, and can the ball get there this throw.
    Refusal WhyOff(SpotId spot) const;
    // The direction of a link and the numbers that permit it, into the outcome.
    void NoteWay(const Move& link);
    // The outcome of the input being played, filled in by the steps it takes.
    Outcome outcome_;

    // What a click would accept, as bits: the top circles (bit c for Top c+1), and the
    // ways out of the position (which must be a spot).
    unsigned AcceptedStarts() const;
    Ways AcceptedWays() const;
    // Turns on (or off) the click targets of the spots that those ways out of a spot lead to.
    void SwitchOnTargets(SpotId at, Ways ways);
    void SwitchOffTargets(SpotId at, Ways ways);
    void SetTargets(SpotId at, Ways ways, bool on);

    // The one place that writes strPosition, with the spot it names beside it.
    // kNoSpot puts the game between the balls: "BlueBall".
    void SetPosition(SpotId spot);

    Seams& seams_;
};

} // namespace marvolt
