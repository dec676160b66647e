/*
 * Turns the state of the board, dice and game into English sentences. SpotName, SpotState and
 * SpotLabel build up the phrase for one spot; RollSaid and MoveSaid join such phrases into a
 * report after a roll or a move, and RefusalSaid and RollRefusalSaid give the reason an action was
 * turned down. Everything here only reads: the game comes in by const reference, and geometry and
 * links come from the shared Board. Phrases written here stay in English; the game's message lines
 * and "Play Again?" go through translation.
 */
#include "ui/spoken.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/direction_keys.h"
#include "ui/messages.h"

namespace marvolt {

namespace {

const Board& TheBoard() { return Board::Get(); }

// Takes a caption as it stands, untranslated; simplified() trims it and turns line breaks and runs
// of spaces into single spaces.
QString Text(const std::string& caption) { return QString::fromStdString(caption).simplified(); }
// A message line as the window shows it, in the player's language.
QString Shown(const std::string& message) { return TranslateMessage(message).simplified(); }

// "a", "a and b", "a, b and c".
QString ListOf(QStringList items) {
    // takeLast() needs a non-empty list, so the empty case leaves first.
    if (items.isEmpty()) return {};
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Any name but "Blue" counts as the yellow ball.
QString BallName(const std::string& ball) {
    return ball == "Blue" ? QStringLiteral("blue ball") : QStringLiteral("yellow ball");
}

// Appends a sentence, ending it with a full stop unless it ends in one already.
void Say(QString& said, const QString& sentence) {
    // Blank text is dropped after simplifying, so callers can pass a label that may be empty
    // without leaving a stray space or full stop.
    const QString s = sentence.simplified();
    if (s.isEmpty()) return;
    if (!said.isEmpty()) said += QLatin1Char(' ');
    said += s;
    if (!s.endsWith(QLatin1Char('.')) && !s.endsWith(QLatin1Char('!')) && !s.endsWith(QLatin1Char('?')))
        said += QLatin1Char('.');
}

SpotId BallSpot(const GameState& state) { return state.positionSpot; }

} // namespace

// The place names are indexed by the section's enum value, so their order must follow that enum.
// Numbers shown are the board's own spot numbers, not the SpotId.
QString SpotName(SpotId id) {
    const Spot& spot = TheBoard().spot(id);
    // Both 100 sections need their place to be told apart; the others carry it alike.
    static constexpr std::array<const char*, kSections> kPlace = {
        "top left", "top right", "top left", "middle", "middle left", "bottom left"};
    switch (spot.kind) {
    case SpotKind::Top:
        return QStringLiteral("Start circle %1").arg(spot.number);
    case SpotKind::Dot:
        return QStringLiteral("Dot %1").arg(spot.number);
    case SpotKind::Scoring:
        return QStringLiteral("%1 section %2, spot %3")
            .arg(InfoOf(spot.section).value)
            .arg(QLatin1String(kPlace[static_cast<int>(spot.section)]))
            .arg(spot.number);
    case SpotKind::Bottom:
        return QStringLiteral("Bottom, %1 points").arg(spot.points);
    }
    // Reached only if the kind is none of those above.
    return {};
}

// The ball's spot wins; before the ball is on the board it is the first spot offered, and kNoSpot
// if nothing is offered.
SpotId FocusSpot(const Game& game) {
    if (const SpotId ball = game.state().positionSpot; ball != kNoSpot) return ball;
    const SpotList choices = game.Choices();
    return choices.empty() ? kNoSpot : choices[0];
}

// The order of the tests matters: the ball's own spot also carries a visited colour, so it must be
// recognised before the colours are read.
QString SpotState(const Game& game, SpotId spot) {
    if (spot == BallSpot(game.state())) return BallName(game.state().strBall) + QStringLiteral(" here");
    if (game.Offered(spot)) {
        const Spot& s = TheBoard().spot(spot);
        if (s.kind == SpotKind::Top) return QStringLiteral("offered, key %1").arg(s.number);
        // A top spot has no link leading to it from a ball, so it was answered above. Any other
        // offered spot must be linked from the ball's spot, as the link is used without a null
        // test.
        const DirectionKey& key = KeyOf(TheBoard().FindLink(BallSpot(game.state()), spot)->direction);
        return QStringLiteral("offered, %1, %2").arg(QLatin1String(key.directionName), QLatin1String(key.keyName));
    }
    switch (game.state().spotColour[spot]) {
    case Palette::Yellow: return QStringLiteral("visited by the yellow ball");
    case Palette::LightBlue: return QStringLiteral("visited by the blue ball");
    default: return QStringLiteral("free");
    }
}

QString SpotLabel(const Game& game, SpotId spot) {
    return SpotName(spot) + QStringLiteral(", ") + SpotState(game, spot);
}

// `box` counts from 0 and the spoken number from 1: box 0 is "Die 1".
QString DieName(const Game& game, int box) {
    return QStringLiteral("Die %1 shows %2").arg(box + 1).arg(game.state().dieFace[box]);
}

QString CompassState(const Game& game) {
    if (game.state().pctWizVisible) return QStringLiteral("hidden by the wizard");
    // The arrows the compass shows lit, group by group as the dice permit them.
    struct Arrow { CompassLine shaft; const char* name; };
    static constexpr Arrow kArrows[] = {
        {LnNorth, "north"}, {LnNE, "north-east"}, {lnNW, "north-west"}, {LnWest, "west"},
        {LnEast, "east"},   {LnSouth, "south"},   {LnSW, "south-west"}, {LnSE, "south-east"},
    };
    // An arrow counts as lit when its shaft is any colour but black. With LnNorth and LnWest lit
    // the answer is "permits north and west".
    QStringList lit;
    for (const Arrow& arrow : kArrows)
        if (game.state().compassLines[arrow.shaft] != Palette::Black) lit << QLatin1String(arrow.name);
    if (lit.isEmpty()) return QStringLiteral("permits no direction");
    return QStringLiteral("permits ") + ListOf(lit);
}

QString RollSaid(const Game& game) {
    QString said;
    Say(said, QStringLiteral("Die 1 shows %1, die 2 shows %2, total %3")
                  .arg(Text(game.state().lblDie), Text(game.state().lblDie2), Text(game.state().lblTotal)));
    // While the wizard covers the compass the sentence is left out, since "hidden by the wizard"
    // does not follow "The compass" as news of a roll.
    if (!game.state().pctWizVisible) Say(said, QStringLiteral("The compass ") + CompassState(game));
    Say(said, Shown(game.state().lblInstructions));
    QStringList offered;
    // The heading already says "Offered", so the word is cut from each item: "Start circle 3,
    // offered, key 3" becomes "Start circle 3, key 3". Items hold commas themselves, hence the
    // semicolons between them.
    for (SpotId spot : game.Choices()) offered << SpotLabel(game, spot).replace(QStringLiteral(", offered"), QString());
    if (!offered.isEmpty()) Say(said, QStringLiteral("Offered: ") + offered.join(QStringLiteral("; ")));
    return said;
}

// Works by comparison: `before` must be a copy of the state taken before the move, and `game` must
// already have made it.
QString MoveSaid(const GameState& before, const Game& game) {
    QString said;
    // The ball's new spot is the one that took its colour.
    for (SpotId spot = 0; spot < kSpots; ++spot) {
        if (game.state().spotColour[spot] != before.spotColour[spot]) {
            // The ball is named from the earlier state, because the current one may already name
            // the next ball.
            const QString ball = BallName(before.strBall);
            Say(said, ball.left(1).toUpper() + ball.mid(1) + QStringLiteral(" on ") + SpotName(spot));
        }
    }
    // A score going from 1000 to 1300 gives "Plus 300 points, score 1300"; no gain says nothing.
    const int gained = game.state().intScore - before.intScore;
    if (gained > 0) Say(said, QStringLiteral("Plus %1 points, score %2").arg(gained).arg(game.state().intScore));
    const bool over = game.state().lblAgainVisible && !before.lblAgainVisible;
    const bool endChanged = game.state().lblEnd != before.lblEnd;
    // A changed end message is said here while the game goes on, but after the instructions when
    // it has just ended, so it is never said twice.
    if (!over && endChanged) Say(said, Shown(game.state().lblEnd));
    Say(said, Shown(game.state().lblInstructions));
    if (over) {
        Say(said, Shown(game.state().lblEnd));
        Say(said, QCoreApplication::translate("frmDice", "Play Again?"));
    }
    return said;
}

// Expects a move already refused, and gives the first reason that fits, from the broadest to the
// narrowest. `direction` matters only when `spot` is kNoSpot, and may be null: then the sentence
// says "there".
QString RefusalSaid(const Game& game, SpotId spot, const Direction* direction) {
    if (game.IsOver()) return QStringLiteral("The game is over.");
    const SpotId ball = BallSpot(game.state());
    if (spot == kNoSpot) {
        if (ball == kNoSpot) return QStringLiteral("The ball is not on the board yet.");
        const QString way = direction ? QLatin1String(KeyOf(*direction).directionName) : QStringLiteral("there");
        return QStringLiteral("No spot %1 of %2.").arg(way, SpotName(ball));
    }
    // An enabled roll button means the dice are due, which outranks anything about the chosen
    // spot.
    if (game.state().cmdRollEnabled) return QStringLiteral("Roll the dice first.");
    const QString name = SpotName(spot);
    if (!game.state().IsFree(spot)) return name + QStringLiteral(" is visited.");
    const Spot& s = TheBoard().spot(spot);
    if (s.kind == SpotKind::Top)
        return ball == kNoSpot ? QStringLiteral("No die shows %1.").arg(s.number) : name + QStringLiteral(" is not offered.");
    if (ball == kNoSpot) return QStringLiteral("Choose a start circle first.");
    const Move* link = TheBoard().FindLink(ball, spot);
    // Links run from the ball's spot, so the same target can be reachable from one place and not
    // from another.
    if (!link) return QStringLiteral("No way from %1 to %2.").arg(SpotName(ball), name);
    // A free spot the ball could go to: the roll does not permit the way there.
    const auto [small, large] = kGroupNumbers[static_cast<int>(GroupOf(link->direction))];
    // The two numbers belong to the direction's group, so directions in one group are answered
    // with the same pair.
    return QStringLiteral("The dice do not permit %1, which needs %2 or %3.")
        .arg(QLatin1String(KeyOf(link->direction).directionName)).arg(small).arg(large);
}

// Expects a roll already refused: with the game running and a ball on the board, the remaining
// reason is a move still owed.
QString RollRefusalSaid(const Game& game) {
    if (game.IsOver()) return QStringLiteral("The game is over.");
    if (BallSpot(game.state()) == kNoSpot) return QStringLiteral("Choose a start circle first.");
    return QStringLiteral("Move the ball first.");
}

} // namespace marvolt
