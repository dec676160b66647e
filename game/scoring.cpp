// Scoring sections: points for every scoring spot entered, the per-ball record of
// sections entered, and the one-time completion bonus.
#include "game.h"

namespace marvolt {

void Game::AddToScore(std::int16_t points) {
    // The score box is written first and the score read back from it, so the two never differ.
    txtScore.clear().append(intScore + points);
    intScore = static_cast<std::int16_t>(NumberOf(txtScore));
}

void Game::ScoreSpot(Section section) {
    if (strBall == "Yellow" && !Entered(section, false)) {
        ++intYellowSections;
        Entered(section, false) = true;
    }
    if (strBall == "Blue" && !Entered(section, true)) {
        ++intBlueSections;
        Entered(section, true) = true;
    }
    AddToScore(InfoOf(section).value);
    if (++Filled(section) == InfoOf(section).size) AwardSectionBonus(section);
}

void Game::AwardSectionBonus(Section section) {
    std::int16_t amount = InfoOf(section).value;
    if (strBall == "Blue") {
        for (const Spot& s : Board::Get().spots())
            if (s.section == section && spotColour[SpotAt(s.row, s.column)] == Palette::Yellow) {
                amount = static_cast<std::int16_t>(2 * amount);
                break;
            }
    }
    AddToScore(amount);
    lblEnd = "Score Bonus of ";
    lblEnd.append(amount);
}

} // namespace marvolt
