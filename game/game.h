#pragma once
// One game of The Marvolt Wizard: the main window's variables and the state that
// the window shows, as plain data, and the procedures that play it.
//
// Protocol: a front end owns one Game per main window and calls exactly the
// player's actions: RollDice() for the Roll button, ClickTarget() for a click on
// a spot's click target. Each call runs to completion (RollDice() pauses through
// Seams::Sleep during its sixteen die frames and calls Seams::Changed() before each
// pause so the window can paint the frame). After a call the front end renders
// the public state below; nothing else changes it. A game is never reset: a new
// game is a new Game.
#include <array>
#include <cstdint>
#include <string>

#include "board.h"
#include "compass.h"
#include "palette.h"
#include "seams.h"

namespace marvolt {

struct PathLineState {
    bool visible = false;
    Palette colour = Palette::Black;
};

class Game {
public:
    explicit Game(Seams& seams);

    // ---- Form-level variables, with their start values ----
    std::string strPosition;          // "" before the yellow start, "BlueBall" between the balls
    std::string strBall = "Yellow";   // "Yellow" or "Blue"
    bool blnYellowStuck = false;
    std::int16_t intScore = 0;
    std::int16_t intFilled100TL = 0, intFilled400TR = 0, intFilled300TL = 0;
    std::int16_t intFilled100MC = 0, intFilled500ML = 0, intFilled200BL = 0;
    std::int16_t intYellowSections = 0, intBlueSections = 0;
    bool blnBlue100TL = false, blnYellow100TL = false;
    bool blnBlue400TR = false, blnYellow400TR = false;
    bool blnBlue300TL = false, blnYellow300TL = false;
    bool blnBlue100MC = false, blnYellow100MC = false;
    bool blnBlue500ML = false, blnYellow500ML = false;
    bool blnBlue200BL = false, blnYellow200BL = false;
    std::int16_t intYellowBonus = 0, intBlueBonus = 0;
    bool blnYellowStart = true;
    bool blnBlueStart = false;
    bool blnNorth = false, blnWest = false, blnEast = false;
    bool blnSouth = false, blnSouthWest = false, blnSouthEast = false;
    bool blnMoveFound = false;
    bool blnWizardShown = true;
    std::array<int, 2> intDice{0, 0};

    // ---- State the window shows ----
    std::array<Palette, kSpots> spotColour{};   // fill colour of each spot circle
    std::array<bool, kSpots> targetEnabled{};   // each spot's click target
    std::array<PathLineState, kPathLines> pathLines{};
    std::string lblDie = "0", lblDie2 = "0", lblTotal = "0";
    std::string lblInstructions;
    std::string lblEnd = " ";
    std::string txtScore = "00000";
    std::array<Palette, kCompassLines> compassLines{};    // stroke colours
    std::array<Palette, kCompassLabels> compassLabels{};  // label backgrounds
    std::array<int, 2> dieFace{5, 5};  // the face pctDie and pctDie2 show
    bool pctWizVisible = true;
    bool lblAgainVisible = false, cmdYesVisible = false, cmdNoVisible = false;
    bool cmdRollEnabled = true;

    static constexpr const char* kWelcome =
        "Welcome to the Marvolt Wizard!             Begin by rolling the dice.";

    // ---- The player's actions ----
    // The Click of cmdRoll. Ignored while Roll is disabled, as a disabled button takes no click.
    void RollDice();
    // A click on a spot's click target: nothing when the target is disabled,
    // else the click event of that kind of target.
    void ClickTarget(SpotId spot);

    // ---- Click events of the click targets, each with its own test first ----
    void ChooseStart(int index);          // imgTop element index, 0..5
    void ClickDot(int index);             // imgDot element index, 0..51
    void ClickScoringSpot(SpotId spot);   // img100TL1.., img400TR1.., img300, img100M, img500, img200
    void ClickBottom(int index);          // imgBottom element index, 0..5

    // ---- The rules, under their own names ----
    int RollDie(int box);                 // box 0 is pctDie, 1 is pctDie2
    void Pause(float seconds);
    void ResetCompass();
    void CompassStep();
    bool CheckTakenStart();
    void FinishStart();
    void OfferMoves();
    void ShowNoMoves();
    void ClearTargets();
    void MoveInto(std::string_view target);
    void MoveIntoBottom(int index);
    void ScoreSpot(Section section);
    void AddToScore(std::int16_t points);
    void AwardSectionBonus(Section section);
    void YellowBallDone();
    void GameOver();

    // ---- Reading the state the way the rules do ----
    // The numbers 1 to 12 thrown by the last roll, as bits: bit n is set when die 1,
    // die 2 or the total is n. Read from the captions of lblDie, lblDie2 and lblTotal.
    std::uint16_t ThrownNumbers() const;
    bool Thrown(int number) const { return ThrownNumbers() & (1u << number); }
    // Whether the last roll permits a move in that direction.
    bool Permits(Direction d) const;
    bool IsFree(SpotId spot) const;
    bool& GroupFlag(DirectionGroup g);
    bool GroupFlag(DirectionGroup g) const { return const_cast<Game*>(this)->GroupFlag(g); }
    std::int16_t& Filled(Section s);
    bool& Entered(Section s, bool blue);
    bool Entered(Section s, bool blue) const { return const_cast<Game*>(this)->Entered(s, blue); }
    Palette BallColour() const { return strBall == "Blue" ? Palette::LightBlue : Palette::Yellow; }
    bool IsOver() const { return cmdYesVisible; }
    // A caption read as a number, as the rules read the dice labels and the score box.
    static int NumberOf(const std::string& caption);

private:
    void StuckTest(SpotId at);
    Seams& seams_;
};

} // namespace marvolt
