#pragma once
// Four players for the hint's measurements, each playing whole seeded games on the
// game's own rules: a random player, a greedy one (the most points now), one greedy on
// the learned value table (the coach's rollouts' player) and one who always takes the
// hint. Game g of a run throws the same dice for every player.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/record.h"
#include "hint/search.h"
#include "hint/value_table.h"

namespace marvolt::bench {

enum class Player { Random, Greedy, Table, Hint };
inline const char* NameOf(Player p) {
    return p == Player::Random ? "random" : p == Player::Greedy ? "greedy" : p == Player::Table ? "table" : "hint";
}

// The points a click would earn at once: the spot's own, and a section's completion
// bonus (not the ball bonus that a ball's end pays).
inline int PointsNow(const GameState& state, SpotId spot) {
    const Spot& s = Board::Get().spot(spot);
    if (s.kind == SpotKind::Bottom) return s.points;
    if (s.kind != SpotKind::Scoring) return 0;
    const SectionInfo& info = InfoOf(s.section);
    const bool blue = state.strBall == "Blue";
    if (state.Filled(s.section) + 1 < info.size) return info.value;
    return info.value + info.value * (blue && state.Entered(s.section, false) ? 2 : 1);
}

// Plays game `seed` to its end and returns its final score. `positions`, when given,
// collects the state before every roll and every click that has more than one choice.
// `hints` and `outOfTime`, when given, count the hints asked for and those that the
// time budget cut short. `record`, when given, records every input with what it did.
inline int PlayGame(Player player, std::uint64_t seed, const hint::Budget& budget,
                    std::vector<GameState>* positions = nullptr, int* hints = nullptr, int* outOfTime = nullptr,
                    GameRecord* record = nullptr) {
    GameRecord scratch;
    GameRecord& inputs = record ? *record : scratch;
    std::mt19937_64 dice(seed), clicks(seed ^ 0xC2B2AE3D27D4EB4Full);
    SystemSeams seams;  // the frame-free roll draws nothing from it
    Game game(seams);
    while (!game.IsOver()) {
        if (game.state().cmdRollEnabled) {
            if (positions) positions->push_back(game.state());
            const int throw36 = static_cast<int>(dice() % 36);
            inputs.RollDiceWithFaces(game, throw36 / 6 + 1, throw36 % 6 + 1);
            continue;
        }
        const SpotList choices = game.Choices();
        SpotId pick = choices[static_cast<int>(clicks() % unsigned(choices.size()))];
        if (choices.size() > 1 && positions) positions->push_back(game.state());
        if (player == Player::Greedy) {
            int best = -1, ties = 0;
            for (const SpotId spot : choices) {
                const int points = PointsNow(game.state(), spot);
                if (points > best) best = points, ties = 0;
                // Among equals, each as likely (reservoir sampling).
                if (points == best && clicks() % unsigned(++ties) == 0) pick = spot;
            }
        } else if (player == Player::Table) {
            pick = hint::GreedyChoice(hint::CompactGame::From(game.state()), hint::LearnedWeights());
        } else if (player == Player::Hint && choices.size() > 1) {
            const hint::Hint h = *hint::Search(hint::CompactGame::From(game.state()), budget);
            pick = h.best;
            if (hints) ++*hints;
            if (outOfTime) *outOfTime += h.outOfTime;
        }
        inputs.ClickTarget(game, pick);
        if (!record) scratch.events.clear();
    }
    return game.state().intScore;
}

} // namespace marvolt::bench
