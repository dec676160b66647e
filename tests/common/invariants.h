#pragma once
// The invariants of a game, checked after every event by the seeded soak of the rules
// and by the monkey that plays the whole program: what must hold of the state after a
// roll or a click, given the state before it.
#include <array>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/play_helpers.h"
#include "game/turn_states.h"

namespace marvolt::test {

enum class Event { Roll, Click };

inline bool IsBallColour(Palette p) { return p == Palette::Yellow || p == Palette::LightBlue; }

// The spots of each section, gathered once.
inline const std::array<std::vector<SpotId>, kSections>& SectionSpots() {
    static const auto spots = [] {
        std::array<std::vector<SpotId>, kSections> s;
        for (SpotId id = 0; id < kSpots; ++id)
            if (Board::Get().spot(id).section != Section::None)
                s[static_cast<int>(Board::Get().spot(id).section)].push_back(id);
        return s;
    }();
    return spots;
}

// What is wrong with the game after an event; empty when nothing is. `clicked` is the
// spot a click was aimed at, kNoSpot for none.
inline std::string InvariantProblems(const GameState& g, const GameState& before, Event event, SpotId clicked) {
    const Board& board = Board::Get();
    std::string out;
    // The message is built only for a failed check: this runs after every event.
#define CHECK_THAT(ok, what)                                  \
    do {                                                     \
        if (!(ok)) out += (what) + std::string("\n");        \
    } while (false)

    // The score box and the score agree.
    CHECK_THAT(g.txtScore == "00000" ? g.intScore == 0 : std::to_string(g.intScore) == g.txtScore,
           "txtScore " + std::string(g.txtScore) + " but intScore " + std::to_string(g.intScore));
    CHECK_THAT(g.intScore >= 0 && g.intScore <= 11700, "score out of range");

    // Spot colours: free or a ball's; a change only from free to the colour of the ball in play.
    int changed = 0;
    std::array<int, 2> spotsOf{};  // yellow, blue
    std::array<int, 2> topsOf{}, bottomsOf{};
    for (SpotId id = 0; id < kSpots; ++id) {
        const Spot& s = board.spot(id);
        const Palette c = g.spotColour[id];
        CHECK_THAT(c == kFreeColours[id] || IsBallColour(c), std::string(s.name) + " has a stray colour");
        if (c != before.spotColour[id]) {
            ++changed;
            CHECK_THAT(before.IsFree(id), std::string(s.name) + " changed colour twice");
            CHECK_THAT(c == before.BallColour(), std::string(s.name) + " took another ball's colour");
        }
        if (IsBallColour(c)) {
            const int ball = c == Palette::LightBlue;
            ++spotsOf[ball];
            if (s.kind == SpotKind::Top) ++topsOf[ball];
            if (s.kind == SpotKind::Bottom) ++bottomsOf[ball];
        }
    }
    CHECK_THAT(changed <= 1, "more than one spot coloured by one event");
    CHECK_THAT(topsOf[0] <= 1 && topsOf[1] <= 1 && bottomsOf[0] <= 1 && bottomsOf[1] <= 1,
           "a ball on two start circles or two bottom spots");

    // Path lines: each shown one joins two visited spots, in the colour of the spot it led
    // into, and stays as it was; one line per move of each ball.
    std::array<int, 2> linesOf{};
    for (int l = 0; l < kPathLines; ++l) {
        const PathLineState& line = g.pathLines[l];
        const Move& link = board.links()[l];
        if (before.pathLines[l].visible)
            CHECK_THAT(line.visible && line.colour == before.pathLines[l].colour, "line " + std::to_string(l) + " changed");
        if (!line.visible) {
            CHECK_THAT(line.colour == Palette::Black, "hidden line " + std::to_string(l) + " coloured");
            continue;
        }
        CHECK_THAT(IsBallColour(line.colour), "line " + std::to_string(l) + " in a stray colour");
        CHECK_THAT(!g.IsFree(link.from) && !g.IsFree(link.to), "line " + std::to_string(l) + " beside a free spot");
        CHECK_THAT(g.spotColour[link.from] == line.colour || g.spotColour[link.to] == line.colour,
               "line " + std::to_string(l) + " in neither end's colour");
        ++linesOf[line.colour == Palette::LightBlue];
    }
    for (int ball = 0; ball < 2; ++ball)
        CHECK_THAT(linesOf[ball] == (spotsOf[ball] ? spotsOf[ball] - 1 : 0),
               std::string(ball ? "blue" : "yellow") + " lines do not match its spots");

    // Sections: counters, entered flags and section counts follow the colours, and the
    // score is what the coloured spots, completed sections and ball bonuses make.
    int score = g.intYellowBonus + g.intBlueBonus;
    int yellowFlags = 0, blueFlags = 0;
    for (int i = 0; i < kSections; ++i) {
        const Section s = static_cast<Section>(i);
        int coloured = 0;
        bool yellow = false, blue = false;
        for (SpotId id : SectionSpots()[i]) {
            if (g.IsFree(id)) continue;
            ++coloured;
            yellow = yellow || g.spotColour[id] == Palette::Yellow;
            blue = blue || g.spotColour[id] == Palette::LightBlue;
        }
        const SectionInfo& info = InfoOf(s);
        CHECK_THAT(g.Filled(s) == coloured, std::string(info.name) + " counter");
        CHECK_THAT(g.Entered(s, false) == yellow, std::string(info.name) + " yellow flag");
        CHECK_THAT(g.Entered(s, true) == blue, std::string(info.name) + " blue flag");
        yellowFlags += g.Entered(s, false);
        blueFlags += g.Entered(s, true);
        score += coloured * info.value;
        if (coloured == info.size) score += info.value * (yellow + blue);
    }
    for (int k = 0; k < kColumns; ++k)
        if (!g.IsFree(SpotAt(kRows - 1, k))) score += board.spot(SpotAt(kRows - 1, k)).points;
    CHECK_THAT(g.intYellowSections == yellowFlags, "intYellowSections");
    CHECK_THAT(g.intBlueSections == blueFlags, "intBlueSections");
    CHECK_THAT(g.intScore == score, "score " + std::to_string(g.intScore) + " but the board makes " + std::to_string(score));
    const bool yellowDone = g.strBall == "Blue", over = g.cmdYesVisible;
    CHECK_THAT(g.intYellowBonus == (yellowDone ? 100 * g.intYellowSections : 0), "yellow ball bonus");
    CHECK_THAT(g.intBlueBonus == (over ? 100 * g.intBlueSections : 0), "blue ball bonus");

    // The position names the spot the ball in play stands on, in its colour.
    const SpotId at = board.FindSpot(g.strPosition);
    CHECK_THAT(g.positionSpot == at, "positionSpot is not the spot strPosition names");
    const int die1 = GameState::NumberOf(g.lblDie), die2 = GameState::NumberOf(g.lblDie2);
    GameState::DiceNumbers said;  // "0", "0", "0" before the first roll: none thrown
    if (die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6)
        said = {static_cast<std::int8_t>(die1), static_cast<std::int8_t>(die2),
                static_cast<std::int8_t>(GameState::NumberOf(g.lblTotal)),
                static_cast<std::uint16_t>(ThrownNumbers(die1, die2)), PermittedWays(die1, die2)};
    CHECK_THAT(said == g.diceNumbers, "diceNumbers are not what the dice captions say");
    CHECK_THAT(g.diceNumbers.total == g.diceNumbers.die1 + g.diceNumbers.die2, "the total is not the dice's sum");
    if (at != kNoSpot) CHECK_THAT(g.spotColour[at] == g.BallColour(), "the ball's spot is not in its colour");
    else CHECK_THAT(g.strPosition.empty() || g.strPosition == "BlueBall", "position " + std::string(g.strPosition));

    // The window is in a state of the turn sequence, reached by an allowed transition.
    const std::string rowProblems = StateProblems(g);
    CHECK_THAT(rowProblems.empty(), rowProblems);
    const TurnState was = StateOf(before), now = StateOf(g);
    bool allowed = now == was;
    using T = TurnState;
    if (event == Event::Roll) {
        switch (was) {
        case T::WaitingForYellowStartRoll: allowed = allowed || now == T::YellowStartChoice; break;
        case T::WaitingForRoll:
        case T::NoMove: allowed = allowed || now == T::MoveChoice || now == T::NoMove; break;
        case T::WaitingForBlueStartRoll:
        case T::BlueStartRefused: allowed = allowed || now == T::BlueStartChoice || now == T::BlueStartRefused; break;
        default: break;
        }
    } else {
        switch (was) {
        case T::YellowStartChoice: allowed = allowed || now == T::WaitingForRoll; break;
        case T::MoveChoice:
            allowed = allowed || now == T::WaitingForRoll || now == T::WaitingForBlueStartRoll || now == T::GameOver;
            break;
        case T::BlueStartChoice: allowed = allowed || now == T::WaitingForRoll || now == T::GameOver; break;
        default: break;
        }
        // A click that leaves the state where it was changes nothing but lblEnd.
        if (now == was) CHECK_THAT(ChangeBesidesEnd(before, g).empty(), "a click in the same state changed the game");
        // A click on a dot empties lblEnd; only the end of the game writes it again.
        const bool endedNow = now == T::GameOver && was != T::GameOver;
        if (clicked != kNoSpot && before.targetEnabled[clicked] && board.spot(clicked).kind == SpotKind::Dot)
            CHECK_THAT(endedNow ? !g.lblEnd.empty() : g.lblEnd.empty(), "lblEnd after a dot click: " + std::string(g.lblEnd));
        else if (g.lblEnd != before.lblEnd)
            CHECK_THAT(endedNow || g.lblEnd.starts_with("Score Bonus of "), "lblEnd changed to " + std::string(g.lblEnd));
    }
    if (event == Event::Roll && !before.cmdRollEnabled)
        CHECK_THAT(g == before, "a press on a disabled Roll changed the game");
    CHECK_THAT(allowed, std::string("from ") + NameOf(was) + " to " + NameOf(now));

    // After a roll the offer is complete: every free linked spot of a permitted group is on,
    // and "no move" means there was none.
    if (event == Event::Roll && (now == T::MoveChoice || now == T::NoMove)) {
        bool reachable = false;
        for (const Move& m : board.LinkedSpots(at)) {
            if (!g.GroupFlag(GroupOf(m.direction)) || !g.IsFree(m.to)) continue;
            reachable = true;
            CHECK_THAT(g.targetEnabled[m.to], std::string(board.spot(m.to).name) + " reachable but not offered");
        }
        CHECK_THAT(reachable == (now == T::MoveChoice), "no move while a spot is reachable, or the reverse");
    }
#undef CHECK_THAT
    return out;
}

} // namespace marvolt::test
