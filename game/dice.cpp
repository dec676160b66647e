// The dice and the compass: an animated throw of each die, and the compass rule
// that turns the dice labels into direction flags and lit arrows and numbers.
#include "game.h"

namespace marvolt {

int Game::RollDie(int box) {
    int face = 1;
    for (int frame = 0; frame < 8; ++frame) {
        const float r = seams_.NextRandom();
        face = static_cast<int>(6.0f * r + 1.0f);
        if (face > 6) face = 6;  // guards a generator that strays to 1.0
        if (face < 1) face = 1;
        dieFace[box] = face;
        seams_.ReseedFromClock();
        seams_.Changed();  // the frame is drawn before its pause
        Pause(0.05f);
    }
    return face;
}

void Game::Pause(float seconds) {
    constexpr double kDay = 24.0 * 60 * 60;
    const double start = seams_.SecondsSinceMidnight();
    for (;;) {
        double elapsed = seams_.SecondsSinceMidnight() - start;
        if (elapsed < 0) elapsed += kDay;  // the clock passed midnight
        if (elapsed >= seconds) return;
        seams_.Sleep(seconds - elapsed);
    }
}

void Game::ResetCompass() {
    compassLines.fill(Palette::Black);
    compassLabels.fill(Palette::LightGrey);
}

void Game::CompassStep() {
    const int total = diceNumbers.total;
    const auto thrown = [&](int n) { return (diceNumbers.thrown >> n) & 1u; };
    for (int g = 0; g < kGroups; ++g) {
        const auto [small, large] = kGroupNumbers[g];
        if (!thrown(small) && !thrown(large)) continue;
        GroupFlag(static_cast<DirectionGroup>(g)) = true;
        const CompassGroupParts& parts = kCompassGroupParts[g];
        for (int i = 0; i < parts.lineCount; ++i) compassLines[parts.firstLine + i] = Palette::LightRed;
        if (thrown(small))
            for (int i = 0; i < parts.smallCount; ++i) compassLabels[parts.firstSmall + i] = Palette::Yellow;
        if (total == large)
            for (int i = 0; i < parts.largeCount; ++i) compassLabels[parts.firstLarge + i] = Palette::Yellow;
    }
}

} // namespace marvolt
