#pragma once
// The state of one game as a plain value: the main window's variables and
// everything its controls show. A new GameState is a new game; Game plays one.
//
// Two states are equal when every variable and everything the window would show
// are equal, so a test compares two moments of a game, or two ways of reaching
// one, with ==.
#include <array>
#include <cstdint>
#include <string>

#include "board.h"
#include "compass.h"
#include "palette.h"

namespace marvolt {

struct PathLineState {
    bool visible = false;
    Palette colour = Palette::Black;
    bool operator==(const PathLineState&) const = default;
};

// The free colour of every spot, and the click targets of a new game: the six top circles.
std::array<Palette, kSpots> FreeColours();
std::array<bool, kSpots> StartTargets();
// The compass's number labels unlit: light grey.
constexpr std::array<Palette, kCompassLabels> UnlitLabels() {
    std::array<Palette, kCompassLabels> labels{};
    labels.fill(Palette::LightGrey);
    return labels;
}

struct GameState {
    static constexpr const char* kWelcome =
        "Welcome to the Marvolt Wizard!             Begin by rolling the dice.";

    // ---- Form-level variables, with their start values ----
    std::string strPosition;          // "" before the yellow start, "BlueBall" between the balls
    SpotId positionSpot = kNoSpot;    // the spot strPosition names, written with it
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
    std::array<Palette, kSpots> spotColour = FreeColours();  // fill colour of each spot circle
    std::array<bool, kSpots> targetEnabled = StartTargets();  // each spot's click target
    std::array<PathLineState, kPathLines> pathLines{};
    std::string lblDie = "0", lblDie2 = "0", lblTotal = "0";
    std::string lblInstructions = kWelcome;
    std::string lblEnd = " ";
    std::string txtScore = "00000";
    std::array<Palette, kCompassLines> compassLines{};  // stroke colours: all black
    std::array<Palette, kCompassLabels> compassLabels = UnlitLabels();  // label backgrounds
    std::array<int, 2> dieFace{5, 5};  // the face pctDie and pctDie2 show
    bool pctWizVisible = true;
    bool lblAgainVisible = false, cmdYesVisible = false, cmdNoVisible = false;
    bool cmdRollEnabled = true;

    bool operator==(const GameState&) const = default;

    // ---- Reading the state the way the rules do ----
    // The numbers 1 to 12 thrown by the last roll, as bits: bit n is set when die 1,
    // die 2 or the total is n. Read from the captions of lblDie, lblDie2 and lblTotal.
    std::uint16_t ThrownNumbers() const;
    bool Thrown(int number) const { return ThrownNumbers() & (1u << number); }
    // Whether the last roll permits a move in that direction.
    bool Permits(Direction d) const;
    bool IsFree(SpotId spot) const;
    Palette BallColour() const { return strBall == "Blue" ? Palette::LightBlue : Palette::Yellow; }
    bool& GroupFlag(DirectionGroup g);
    bool GroupFlag(DirectionGroup g) const { return const_cast<GameState*>(this)->GroupFlag(g); }
    std::int16_t& Filled(Section s);
    std::int16_t Filled(Section s) const { return const_cast<GameState*>(this)->Filled(s); }
    bool& Entered(Section s, bool blue);
    bool Entered(Section s, bool blue) const { return const_cast<GameState*>(this)->Entered(s, blue); }

    // A caption read as a number, as the rules read the dice labels and the score box.
    static int NumberOf(std::string_view caption);

};

} // namespace marvolt
