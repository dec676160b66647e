#pragma once
// A game with forced dice, read and written by spot name, for tests that set up a
// position directly or play one out roll by roll.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "forced_seams.h"
#include "game/game.h"

namespace marvolt::test {

inline SpotId Id(std::string_view name) {
    const SpotId id = Board::Get().FindSpot(name);
    EXPECT_NE(id, kNoSpot) << '"' << name << "\" is no spot";
    return id;
}

// Everything the window would show and every variable, as text, so that a test
// can compare two moments of a game and print what differs.
inline std::string Dump(const Game& g, bool withEnd = true) {
    std::ostringstream out;
    const Board& board = Board::Get();
    out << "strPosition=" << g.strPosition << " strBall=" << g.strBall << " blnYellowStuck=" << g.blnYellowStuck
        << "\nintScore=" << g.intScore << " txtScore=" << g.txtScore << "\nintFilled=" << g.intFilled100TL << ','
        << g.intFilled400TR << ',' << g.intFilled300TL << ',' << g.intFilled100MC << ',' << g.intFilled500ML << ','
        << g.intFilled200BL << " sections=" << g.intYellowSections << ',' << g.intBlueSections << " entered=";
    for (int s = 0; s < kSections; ++s)
        out << g.Entered(static_cast<Section>(s), true) << g.Entered(static_cast<Section>(s), false) << ' ';
    out << "\nbonus=" << g.intYellowBonus << ',' << g.intBlueBonus << " starts=" << g.blnYellowStart
        << g.blnBlueStart << " flags=" << g.blnNorth << g.blnWest << g.blnEast << g.blnSouth << g.blnSouthWest
        << g.blnSouthEast << " moveFound=" << g.blnMoveFound << " wizardShown=" << g.blnWizardShown
        << " intDice=" << g.intDice[0] << ',' << g.intDice[1] << "\ndice=" << g.lblDie << ',' << g.lblDie2 << ','
        << g.lblTotal << " faces=" << g.dieFace[0] << ',' << g.dieFace[1] << "\nlblInstructions=" << g.lblInstructions;
    if (withEnd) out << "\nlblEnd=" << g.lblEnd;
    out << "\npctWiz=" << g.pctWizVisible << " again/yes/no=" << g.lblAgainVisible << g.cmdYesVisible
        << g.cmdNoVisible << " cmdRoll=" << g.cmdRollEnabled << "\nvisited:";
    for (SpotId id = 0; id < kSpots; ++id)
        if (!g.IsFree(id)) out << ' ' << board.spot(id).name << '=' << int(g.spotColour[id]);
    out << "\nenabled:";
    for (SpotId id = 0; id < kSpots; ++id)
        if (g.targetEnabled[id]) out << ' ' << board.spot(id).name;
    out << "\nlines:";
    for (int l = 0; l < kPathLines; ++l)
        if (g.pathLines[l].visible || g.pathLines[l].colour != Palette::Black)
            out << ' ' << l << '=' << g.pathLines[l].visible << int(g.pathLines[l].colour);
    out << "\ncompass:";
    for (Palette p : g.compassLines) out << int(p) << ' ';
    for (Palette p : g.compassLabels) out << int(p) << ' ';
    return out.str();
}

class Play {
public:
    ForcedSeams seams;
    Game game{seams};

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
    Palette Colour(std::string_view name) const { return game.spotColour[Id(name)]; }
    bool Enabled(std::string_view name) const { return game.targetEnabled[Id(name)]; }
    bool Free(std::string_view name) const { return game.IsFree(Id(name)); }
    const PathLineState& Line(std::string_view from, std::string_view to) const {
        const Move* link = Board::Get().FindLink(from, to);
        EXPECT_NE(link, nullptr) << from << " -> " << to;
        return game.pathLines[link ? link->line : 0];
    }
    std::set<std::string> EnabledTargets() const {
        std::set<std::string> names;
        for (SpotId id = 0; id < kSpots; ++id)
            if (game.targetEnabled[id]) names.emplace(Board::Get().spot(id).name);
        return names;
    }

    // The dice captions that a roll of d1 and d2 leaves, written without rolling.
    void SetDice(int d1, int d2) {
        game.lblDie = std::to_string(d1);
        game.lblDie2 = std::to_string(d2);
        game.lblTotal = std::to_string(d1 + d2);
    }

    // Spots entered earlier by a ball of that colour, with the section bookkeeping a
    // real visit would have left (no points: tests that care set the score themselves).
    void Visit(std::initializer_list<const char*> names, Palette colour = Palette::Yellow) {
        for (const char* name : names) {
            const SpotId id = Id(name);
            ASSERT_TRUE(game.IsFree(id)) << name << " visited twice";
            game.spotColour[id] = colour;
            const Section s = Board::Get().spot(id).section;
            if (s == Section::None) continue;
            ++game.Filled(s);
            const bool blue = colour == Palette::LightBlue;
            if (!game.Entered(s, blue)) {
                game.Entered(s, blue) = true;
                ++(blue ? game.intBlueSections : game.intYellowSections);
            }
        }
    }

    // The ball stands on a spot as it does after a start or a move onto it: the spot in
    // its colour, Roll enabled, "Now roll the dice!", no target enabled, no flag set.
    // For the blue ball the yellow ball has already ended.
    void Stand(std::string_view name, const char* ball = "Yellow") {
        game.strBall = ball;
        game.blnYellowStart = false;
        game.blnBlueStart = false;
        game.blnWizardShown = false;
        game.pctWizVisible = false;
        const SpotId id = Id(name);
        if (game.IsFree(id)) Visit({std::string(name).c_str()}, game.BallColour());
        game.strPosition = name;
        game.targetEnabled.fill(false);
        game.blnNorth = game.blnWest = game.blnEast = false;
        game.blnSouth = game.blnSouthWest = game.blnSouthEast = false;
        game.cmdRollEnabled = true;
        game.lblInstructions = "Now roll the dice!";
    }

    void SetScore(int score) {
        game.intScore = static_cast<std::int16_t>(score);
        game.txtScore = std::to_string(score);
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
    ASSERT_EQ(p.game.strPosition, "BlueBall");
    ASSERT_EQ(p.game.intScore, 3300);
}

} // namespace marvolt::test
