#pragma once
// A seeded monkey that plays the whole program offscreen: the lifecycle with all its
// windows, as a player who clicks, double clicks and types anything anywhere at any
// moment would, including while the dice roll and at once after "Game over", and
// who uses every menu command and asks every window to close.
//
// It turns Game, Coach and its warning on and off, by the menu and by key, and clicks
// and types in the Coach window; the coach searches with a small budget, and only
// between events, when the monkey lets it (so a seed plays the same game again).
//
// After every event it checks that the game keeps the rules' invariants, that the
// board shows what the game holds (spot colours, path lines and the score box, read
// from a grab of the main window), that no window is open twice, and that a main
// window or the closing window is up until Exit ends the program (then the monkey
// starts it again). Of the coach: one Coach window at most, shown exactly while the
// coach is on and a main window is open, following the current main window's game
// and showing what the coach makes of its positions and nothing of another game;
// no analysis running while the coach and its warning are off; and a move the
// warning holds let go by any input but the same click or key, which makes it. Everything it does follows from its seed: a failure names the
// seed and the events before it, and the same seed plays the same events again.
#include <cstdint>
#include <string>

namespace marvolt::test {

struct MonkeyCounts {
    long long events = 0;     // checked events, those thrown during a roll included
    long long rolls = 0;      // rolls of the dice
    long long moves = 0;      // clicks and keys the game took (a ball placed or moved)
    long long games = 0;      // main windows opened
    long long gamesOver = 0;  // games that reached "Game over"
    long long duringRolls = 0;  // events thrown while the dice rolled
    long long lives = 0;      // program starts (Exit ends one)
    long long abouts = 0;     // times the About window was open
    long long coachShown = 0; // checked events with the Coach window on the screen
    long long coachEvents = 0;  // clicks, keys and closes in the Coach window
    long long reviews = 0;    // checked events with a game's review on the screen
    long long secondTries = 0;  // checked events with a second try on the screen
    long long gameLists = 0;  // checked events with the list of the run's games on the screen
    long long graphPoints = 0;  // clicks on the graph's points that opened their decision
    long long heldMoves = 0;  // moves the warning held
    long long heldAfterWarnWithCoachOff = 0;  // of those, held after the warning went on with the coach off
};

// Runs `events` events from `seed` in the running QApplication (offscreen). Returns an
// empty string when every check held, else what failed with the seed and the last
// events before it.
std::string RunMonkey(std::uint32_t seed, long long events, MonkeyCounts& counts);

} // namespace marvolt::test
