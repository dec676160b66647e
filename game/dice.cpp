// The dice and the compass: an animated throw of each die, and the compass rule
// that turns the dice labels into direction flags and lit arrows and numbers.
#include "game.h"

namespace marvolt {

namespace {

// What the compass shows after a throw, lit from unlit, and the groups the throw
// permits: the compass rule, worked out once for each of the 36 throws.
struct CompassPicture {
    std::array<Palette, kCompassLines> lines{};
    std::array<Palette, kCompassLabels> labels = UnlitLabels();
    std::array<bool, kGroups> groups{};  // by DirectionGroup
};

constexpr CompassPicture PictureOf(int die1, int die2) {
    CompassPicture p;
    const int total = die1 + die2;
    const unsigned groups = PermittedGroups(ThrownNumbers(die1, die2));
    const auto thrown = [&](int n) { return n == die1 || n == die2 || n == total; };
    for (int g = 0; g < kGroups; ++g) {
        if (!(groups >> g & 1u)) continue;
        p.groups[g] = true;
        const auto [small, large] = kGroupNumbers[g];
        const CompassGroupParts& parts = kCompassGroupParts[g];
        for (int i = 0; i < parts.lineCount; ++i) p.lines[parts.firstLine + i] = Palette::LightRed;
        if (thrown(small))
            for (int i = 0; i < parts.smallCount; ++i) p.labels[parts.firstSmall + i] = Palette::Yellow;
        if (total == large)
            for (int i = 0; i < parts.largeCount; ++i) p.labels[parts.firstLarge + i] = Palette::Yellow;
    }
    return p;
}

constexpr auto kPictures = [] {
    std::array<std::array<CompassPicture, 6>, 6> pictures{};
    for (int die1 = 1; die1 <= 6; ++die1)
        for (int die2 = 1; die2 <= 6; ++die2) pictures[die1 - 1][die2 - 1] = PictureOf(die1, die2);
    return pictures;
}();

} // namespace

int Game::RollDie(int box) {
    int face = 1;
    for (int frame = 0; frame < kDieFrames; ++frame) {
        const float r = seams_.NextRandom();
        face = static_cast<int>(6.0f * r + 1.0f);
        if (face > 6) face = 6;  // guards a generator that strays to 1.0
        if (face < 1) face = 1;
        dieFace[box] = face;
        seams_.ReseedFromClock();
        seams_.Changed();  // the frame is drawn before its pause
        Pause(kFramePause);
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
    // It follows ResetCompass, so the picture of the throw is what the compass shows.
    const int die1 = diceNumbers.die1, die2 = diceNumbers.die2;
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return;
    const CompassPicture& picture = kPictures[die1 - 1][die2 - 1];
    compassLines = picture.lines;
    compassLabels = picture.labels;
    // A throw only raises flags; they fall again when the ball moves (ClearTargets), so
    // after a throw that offered nothing the next one adds its groups to them.
    for (int g = 0; g < kGroups; ++g) {
        bool& flag = GroupFlag(static_cast<DirectionGroup>(g));
        flag = flag | picture.groups[g];
    }
}

} // namespace marvolt
