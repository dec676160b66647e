#pragma once
// The state of one game as a plain value: the main window's variables and
// everything its controls show. A new GameState is a new game; Game plays one.
//
// Two states are equal when every variable and everything the window would show
// are equal, so a test compares two moments of a game, or two ways of reaching
// one, with ==.
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "board.h"
#include "compass.h"
#include "fixed_text.h"
#include "message.h"
#include "palette.h"

namespace marvolt {

struct PathLineState {
    bool visible = false;
    Palette colour = Palette::Black;
    bool operator==(const PathLineState&) const = default;
};

// The click targets of a new game: the six top circles.
constexpr std::array<bool, kSpots> StartTargets() {
    std::array<bool, kSpots> on{};
    for (int c = 0; c < kColumns; ++c) on[SpotAt(0, c)] = true;
    return on;
}
// The compass's number labels unlit: light grey.
constexpr std::array<Palette, kCompassLabels> UnlitLabels() {
    std::array<Palette, kCompassLabels> labels{};
    labels.fill(Palette::LightGrey);
    return labels;
}

// Where in the turn a game stands: what the player may do next.
enum class Phase : std::uint8_t {
    YellowStartRoll,    // Roll, for the yellow ball's start
    YellowStartChoice,  // click a top circle a die shows
    MoveRoll,           // Roll, for a move (also after a roll that offered nothing)
    MoveChoice,         // click an offered spot
    BlueStartRoll,      // Roll, for the blue ball's start (also after a refused double)
    BlueStartChoice,    // click a free top circle a die shows
    Over,
};

constexpr bool IsChoice(Phase p) {
    return p == Phase::YellowStartChoice || p == Phase::MoveChoice || p == Phase::BlueStartChoice;
}

struct GameState {
    static constexpr const char* kWelcome =
        "Welcome to the Marvolt Wizard!             Begin by rolling the dice.";

    // ---- Form-level variables, with their start values ----
    FixedText<15> strPosition;        // "" before the yellow start, "BlueBall" between the balls
    SpotId positionSpot = kNoSpot;    // the spot strPosition names, written with it
    FixedText<7> strBall = "Yellow";  // "Yellow" or "Blue"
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
    std::array<Palette, kSpots> spotColour = kFreeColours;  // fill colour of each spot circle
    std::array<bool, kSpots> targetEnabled = StartTargets();  // each spot's click target
    std::array<PathLineState, kPathLines> pathLines{};
    FixedText<3> lblDie = "0", lblDie2 = "0", lblTotal = "0";
    FixedText<127> lblInstructions = kWelcome;
    FixedText<79> lblEnd = " ";
    // Which message each of the two lines shows, written with its caption.
    Message instructionsMessage{MessageId::Welcome};
    Message endMessage;
    FixedText<7> txtScore = "00000";
    std::array<Palette, kCompassLines> compassLines{};  // stroke colours: all black
    std::array<Palette, kCompassLabels> compassLabels = UnlitLabels();  // label backgrounds
    std::array<int, 2> dieFace{5, 5};  // the face pctDie and pctDie2 show
    bool pctWizVisible = true;
    bool lblAgainVisible = false, cmdYesVisible = false, cmdNoVisible = false;
    bool cmdRollEnabled = true;

    // What the captions of lblDie, lblDie2 and lblTotal say, as numbers: every rule
    // that asks what was thrown reads them here. The roll writes them together with
    // the captions (WriteDiceCaptions), and nothing else writes either.
    struct DiceNumbers {
        std::int8_t die1 = 0, die2 = 0, total = 0;
        std::uint16_t thrown = 0;  // bit n: die 1, die 2 or the total is n, for n from 1 to 12
        Ways permits = 0;          // the directions those numbers permit
        bool operator==(const DiceNumbers&) const = default;
    };
    DiceNumbers diceNumbers;
    void WriteDiceCaptions(int die1, int die2);

    bool operator==(const GameState&) const = default;

    // ---- Reading the state the way the rules do ----
    // Whether the last roll permits a move in that direction.
    bool Permits(Direction d) const;
    bool IsFree(SpotId spot) const { return spotColour[spot] == kFreeColours[spot]; }
    // The ways out of a spot that lead to a free spot, read from the colours like IsFree.
    Ways FreeWays(SpotId spot) const;
    Palette BallColour() const { return strBall == "Blue" ? Palette::LightBlue : Palette::Yellow; }
    // The six direction flags as bits, bit g for DirectionGroup g.
    std::uint8_t FlagGroups() const;
    bool& GroupFlag(DirectionGroup g);
    bool GroupFlag(DirectionGroup g) const { return const_cast<GameState*>(this)->GroupFlag(g); }
    std::int16_t& Filled(Section s);
    std::int16_t Filled(Section s) const { return const_cast<GameState*>(this)->Filled(s); }
    bool& Entered(Section s, bool blue);
    bool Entered(Section s, bool blue) const { return const_cast<GameState*>(this)->Entered(s, blue); }

    // A caption read as a number, as the rules read the dice labels and the score box.
    static int NumberOf(std::string_view caption);
    // Where in the turn the game stands, as the rules' variables say.
    Phase TurnPhase() const;

};

// A state is copied whole (to compare two moments, to hand one to the hint's thread):
// a copy is a copy of the bytes, and nothing in a state points anywhere.
static_assert(std::is_trivially_copyable_v<GameState>);

} // namespace marvolt
