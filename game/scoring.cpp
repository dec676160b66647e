// Scoring sections: points for every scoring spot entered, the per-ball record of
// sections entered, and the one-time completion bonus.
#include "game.h"

namespace marvolt {

void Game::AddToScore(std::int16_t points) {
    // The score box is written first and the score is what it reads, so the two never
    // differ: its digits, or 0 for a box that holds no plain digits (a minus sign).
    outcome_.points = static_cast<std::int16_t>(outcome_.points + points);
    const int score = intScore + points;
    txtScore.clear().append(score);
    intScore = static_cast<std::int16_t>(score < 0 ? 0 : score);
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
    // The yellow ball was in the section when one of its spots shows yellow.
    bool yellowWasIn = false;
    if (strBall == "Blue") {
        for (const Spot& s : Board::Get().spots())
            if (s.section == section && spotColour[SpotAt(s.row, s.column)] == Palette::Yellow) {
                yellowWasIn = true;
                break;
            }
    }
    const std::int16_t amount = CompletionBonus(section, yellowWasIn);
    AddToScore(amount);
    outcome_.completed = section;
    outcome_.sectionBonus = amount;
    lblEnd = "Score Bonus of ";
    lblEnd.append(amount);
    endMessage = {MessageId::SectionBonus, {amount, 0}};
}

} // namespace marvolt
