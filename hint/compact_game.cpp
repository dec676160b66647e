/*
 * Plays a game as a small state machine: Roll moves a roll phase on to its choice phase when the
 * throw offers something, Choices lists the spots open to that throw, and Choose colours one,
 * scores it and sets the next phase. The byte `ways` links them: Choose recomputes it after each
 * placement, and a move's Roll and Choices only mask it with a table of permitted directions.
 * Ending a ball either hands the board, with its colours and counters, to the blue ball or
 * finishes the game. From builds the same value out of the full game state.
 */
#include "hint/compact_game.h"

#include <bit>

namespace marvolt::hint {

namespace {


// The directions each throw permits, by die1 - 1 and die2 - 1, from the rule itself.
constexpr auto kPermitted = [] {
    std::array<std::array<std::uint8_t, 6>, 6> t{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) t[a - 1][b - 1] = PermittedWays(a, b);
    return t;
}();

} // namespace

void CompactGame::Roll(int d1, int d2) {
    die1 = static_cast<std::uint8_t>(d1);
    die2 = static_cast<std::uint8_t>(d2);
    switch (phase) {
    case Phase::YellowStartRoll: phase = Phase::YellowStartChoice; break;
    case Phase::BlueStartRoll:
        // A double on the yellow ball's start circle is refused: roll again.
        if (d1 != d2 || colour[SpotAt(kTopRow, d1 - 1)] != Ball::Yellow) phase = Phase::BlueStartChoice;
        break;
    case Phase::MoveRoll:
        // With no free spot in a permitted direction the phase stays MoveRoll, so the same ball
        // throws again.
        if (ways & kPermitted[d1 - 1][d2 - 1]) phase = Phase::MoveChoice;
        break;
    default: break;
    }
}

ChoiceList CompactGame::Choices() const {
    ChoiceList list;
    switch (phase) {
    case Phase::YellowStartChoice:
    case Phase::BlueStartChoice:
        // Walking the columns instead of the dice keeps board order and lists a double once: 5 and
        // 2 give columns 2 and 5, 3 and 3 only column 3.
        for (int n = 1; n <= kColumns; ++n)
            if ((n == die1 || n == die2) && colour[SpotAt(kTopRow, n - 1)] != Ball::Yellow)
                list.spot[list.count++] = SpotAt(kTopRow, n - 1);
        break;
    case Phase::MoveChoice: {
        // The free linked spots whose direction the roll permits; direction order,
        // NW to SE, is board order too.
        const Board& board = Board::Get();
        // Each step clears the lowest set bit: 0b10010 yields direction 1, then 4.
        for (unsigned open = ways & kPermitted[die1 - 1][die2 - 1]; open; open &= open - 1)
            list.spot[list.count++] = board.Toward(position, std::countr_zero(open));
        break;
    }
    default: break;
    }
    return list;
}

std::uint8_t CompactGame::WaysFrom(SpotId position, const std::array<Ball, kSpots>& colour) {
    if (position == kNoSpot) return 0;
    const Board& board = Board::Get();
    unsigned ways = 0;
    for (int d = 0; d < kDirections; ++d) ways |= unsigned(colour[board.Toward(position, d)] == Ball::Free) << d;
    // The mask drops directions that are no link out of this spot, whatever colour was read for
    // them.
    return static_cast<std::uint8_t>(ways & board.WaysOut(position));
}

void CompactGame::Choose(SpotId spot) {
    const Board& board = Board::Get();
    const Ball ball = blue ? Ball::Blue : Ball::Yellow;
    colour[spot] = ball;
    position = spot;
    ways = WaysFrom(spot, colour);
    if (phase != Phase::MoveChoice) {
        // A start: the blue ball ends at once on a circle with no free spot below it.
        if (ways) phase = Phase::MoveRoll;
        else EndBall();
        return;
    }
    const Spot& s = board.spot(spot);
    if (s.kind == SpotKind::Bottom) {
        score = static_cast<std::int16_t>(score + s.points);
        EndBall();
        return;
    }
    // Comes before the stuck test, so that EndBall's bonus counts a section entered by this very
    // move.
    if (s.kind == SpotKind::Scoring) Enter(spot);
    phase = Phase::MoveRoll;
    if (HasStuckTest(s.row) && !ways) EndBall();
}

void CompactGame::Enter(SpotId spot) {
    const int s = static_cast<int>(Board::Get().spot(spot).section);
    const SectionInfo& info = kSectionInfo[s];
    (blue ? blueSections : yellowSections) |= static_cast<std::uint8_t>(1u << s);
    score = static_cast<std::int16_t>(score + info.value);
    // `filled` counts both balls' spots, so whichever ball takes the last one earns the bonus; the
    // flag is true only when blue completes a section yellow had entered.
    if (++filled[s] == info.size)
        score = static_cast<std::int16_t>(
            score + CompletionBonus(static_cast<Section>(s), blue && (yellowSections >> s & 1)));
}

void CompactGame::EndBall() {
    const int sections = std::popcount(blue ? blueSections : yellowSections);
    score = static_cast<std::int16_t>(score + kBallBonusPerSection * sections);
    if (blue) {
        phase = Phase::Over;
        return;
    }
    // The bonus above had to be counted while `blue` still named the ball that ended.
    blue = true;
    position = kNoSpot;
    ways = 0;
    phase = Phase::BlueStartRoll;
}

CompactGame CompactGame::From(const GameState& s) {
    CompactGame g;
    for (SpotId id = 0; id < kSpots; ++id)
        g.colour[id] = s.spotColour[id] == Palette::Yellow      ? Ball::Yellow
                       : s.spotColour[id] == Palette::LightBlue ? Ball::Blue
                                                                : Ball::Free;
    for (int i = 0; i < kSections; ++i) {
        const Section section = static_cast<Section>(i);
        g.filled[i] = static_cast<std::uint8_t>(s.Filled(section));
        if (s.Entered(section, false)) g.yellowSections |= 1u << i;
        if (s.Entered(section, true)) g.blueSections |= 1u << i;
    }
    g.score = s.intScore;
    g.position = s.positionSpot;
    g.blue = s.strBall == "Blue";
    g.die1 = static_cast<std::uint8_t>(GameState::NumberOf(s.lblDie));
    g.die2 = static_cast<std::uint8_t>(GameState::NumberOf(s.lblDie2));
    // Needs the position and colours filled in above.
    g.ways = WaysFrom(g.position, g.colour);
    g.phase = s.TurnPhase();
    return g;
}

} // namespace marvolt::hint
