#pragma once
// A game with forced dice, read and written by spot name, for tests that set up a
// position directly or play one out roll by roll.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "common/game_test_access.h"
#include "common/state_diff.h"
#include "forced_seams.h"
#include "game/game.h"

namespace marvolt::test {

inline SpotId Id(std::string_view name) {
    const SpotId id = Board::Get().FindSpot(name);
    EXPECT_NE(id, kNoSpot) << '"' << name << "\" is no spot";
    return id;
}

// What an event changed besides lblEnd, which a click on a dot empties whatever
// else it does; empty when nothing else changed.
inline std::string ChangeBesidesEnd(const GameState& before, GameState after) {
    after.lblEnd = before.lblEnd;
    after.endMessage = before.endMessage;
    return FirstDifference(before, after);
}

class Play {
public:
    ForcedSeams seams;
    Game game{seams};
    GameState& state = GameTestAccess::State(game);  // for setting a position up directly

    void Roll(int d1, int d2) {
        seams.Force(d1, d2);
        game.RollDice();
    }
    void Click(std::string_view name) { game.ClickTarget(Id(name)); }
    // Roll, then click: one turn of the ball in play.
    void Turn(int d1, int d2, std::string_view name) {
        Roll(d1, d2);
        Click(name);
    }
    Palette Colour(std::string_view name) const { return state.spotColour[Id(name)]; }
    bool Enabled(std::string_view name) const { return state.targetEnabled[Id(name)]; }
    bool Free(std::string_view name) const { return state.IsFree(Id(name)); }
    const PathLineState& Line(std::string_view from, std::string_view to) const {
        const Move* link = Board::Get().FindLink(Id(from), Id(to));
        EXPECT_NE(link, nullptr) << from << " -> " << to;
        return state.pathLines[link ? link->line : 0];
    }
    std::set<std::string> EnabledTargets() const {
        std::set<std::string> names;
        for (SpotId id = 0; id < kSpots; ++id)
            if (state.targetEnabled[id]) names.emplace(Board::Get().spot(id).name);
        return names;
    }

    // The dice captions that a roll of d1 and d2 leaves, written without rolling.
    void SetDice(int d1, int d2) { state.WriteDiceCaptions(d1, d2); }

    // Spots entered earlier by a ball of that colour, with the section bookkeeping a
    // real visit would have left (no points: tests that care set the score themselves).
    void Visit(std::initializer_list<const char*> names, Palette colour = Palette::Yellow) {
        for (const char* name : names) {
            const SpotId id = Id(name);
            ASSERT_TRUE(state.IsFree(id)) << name << " visited twice";
            state.spotColour[id] = colour;
            const Section s = Board::Get().spot(id).section;
            if (s == Section::None) continue;
            ++state.Filled(s);
            const bool blue = colour == Palette::LightBlue;
            if (!state.Entered(s, blue)) {
                state.Entered(s, blue) = true;
                ++(blue ? state.intBlueSections : state.intYellowSections);
            }
        }
    }

    // The ball stands on a spot as it does after a start or a move onto it: the spot in
    // its colour, Roll enabled, "Now roll the dice!", no target enabled, no flag set.
    // For the blue ball the yellow ball has already ended.
    void Stand(std::string_view name, const char* ball = "Yellow") {
        state.strBall = ball;
        state.blnYellowStart = false;
        state.blnBlueStart = false;
        state.blnWizardShown = false;
        state.pctWizVisible = false;
        const SpotId id = Id(name);
        if (state.IsFree(id)) Visit({std::string(name).c_str()}, state.BallColour());
        GameTestAccess::SetPosition(game, name);
        state.targetEnabled.fill(false);
        state.blnNorth = state.blnWest = state.blnEast = false;
        state.blnSouth = state.blnSouthWest = state.blnSouthEast = false;
        state.cmdRollEnabled = true;
        state.lblInstructions = "Now roll the dice!";
        state.instructionsMessage = {MessageId::RollNow, {}};
    }

    void SetScore(int score) {
        state.intScore = static_cast<std::int16_t>(score);
        state.txtScore = std::to_string(score);
    }
};

// Yellow from Top1 straight down the left edge into Bottom0: 100TL1 and 100TL4, 300TL1,
// both 500ML spots and their bonus, Bottom0 and a ball bonus of 300 make 3300 points.
inline void PlayYellowDownTheLeftEdge(Play& p) {
    p.Roll(1, 2);
    p.Click("Top1");
    for (const char* spot : {"100TL1", "100TL4", "Dot5", "300TL1", "Dot14", "Dot19", "Dot23", "Dot27",
                             "500ML1", "500ML2", "Dot39", "Dot44", "Dot47", "Bottom0"})
        p.Turn(4, 1, spot);
    ASSERT_EQ(p.state.strPosition, "BlueBall");
    ASSERT_EQ(p.state.intScore, 3300);
}

} // namespace marvolt::test
