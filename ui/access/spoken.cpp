/*
 * Turns the game's state and the outcome of an input into translated, speakable text. Short
 * phrases are built first, such as a spot's name, its state and the compass's directions, and the
 * longer reports after a roll or a move join them into sentences through Say(). The reports read
 * the game as it stands when called, so the roll or move must already have been applied. No text
 * is kept between calls, and nothing here changes the game.
 */
#include "ui/access/spoken.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/board/direction_keys.h"
#include "ui/access/messages.h"

namespace marvolt {

namespace {

const Board& TheBoard() { return Board::Get(); }

// simplified() trims the ends and folds each run of white space into one space, so padding or line
// breaks meant for the painted caption don't reach the speech.
QString Text(const std::string& caption) { return QString::fromStdString(caption).simplified(); }
// A message line as the window shows it, in the player's language.
QString Shown(const Message& message, std::string_view caption) { return MessageText(message, caption).simplified(); }

// "a", "a and b", "a, b and c".
QString ListOf(QStringList items) {
    // The list is taken by value because takeLast() shortens it. An empty list gives an empty
    // string, and a single item comes back without "and".
    if (items.isEmpty()) return {};
    const QString last = items.takeLast();
    if (items.isEmpty()) return last;
    return QCoreApplication::translate("Spoken", "%1 and %2").arg(items.join(QStringLiteral(", ")), last);
}

// Any value other than exactly "Blue" reads as the yellow ball.
QString BallName(const std::string& ball) {
    return ball == "Blue" ? QCoreApplication::translate("Spoken", "blue ball")
                          : QCoreApplication::translate("Spoken", "yellow ball");
}

// A direction's or a key's name, marked for translation where it is kept.
QString Named(const char* name) { return QCoreApplication::translate("Spoken", name); }

// Appends a sentence, ending it with a full stop unless it ends in one already.
void Say(QString& said, const QString& sentence) {
    // Empty text adds nothing, not even a space or a full stop, so callers can pass a message line
    // that may be blank without testing it first.
    const QString s = sentence.simplified();
    if (s.isEmpty()) return;
    if (!said.isEmpty()) said += QLatin1Char(' ');
    said += s;
    if (!s.endsWith(QLatin1Char('.')) && !s.endsWith(QLatin1Char('!')) && !s.endsWith(QLatin1Char('?')))
        said += QLatin1Char('.');
}

SpotId BallSpot(const GameState& state) { return state.positionSpot; }

} // namespace

namespace {

// Both 100 sections need their place to be told apart; the others carry it alike.
constexpr std::array<const char*, kSections> kPlace = {
    QT_TRANSLATE_NOOP("Spoken", "top left"), QT_TRANSLATE_NOOP("Spoken", "top right"),
    QT_TRANSLATE_NOOP("Spoken", "top left"), QT_TRANSLATE_NOOP("Spoken", "middle"),
    QT_TRANSLATE_NOOP("Spoken", "middle left"), QT_TRANSLATE_NOOP("Spoken", "bottom left")};

} // namespace

// The section's value indexes kPlace directly, so pass a real section, not Section::None.
QString SectionName(Section section) {
    return QCoreApplication::translate("Spoken", "%1 section %2")
        .arg(InfoOf(section).value)
        .arg(Named(kPlace[static_cast<int>(section)]));
}

QString SpotName(SpotId id) {
    const Spot& spot = TheBoard().spot(id);
    switch (spot.kind) {
    case SpotKind::Top:
        return QCoreApplication::translate("Spoken", "Start circle %1").arg(spot.number);
    case SpotKind::Dot:
        return QCoreApplication::translate("Spoken", "Dot %1").arg(spot.number);
    case SpotKind::Scoring:
        return QCoreApplication::translate("Spoken", "%1 section %2, spot %3")
            .arg(InfoOf(spot.section).value)
            .arg(Named(kPlace[static_cast<int>(spot.section)]))
            .arg(spot.number);
    case SpotKind::Bottom:
        return QCoreApplication::translate("Spoken", "Bottom, %1 points").arg(spot.points);
    }
    return {};
}

namespace {

// How the ball reaches an offered spot: "key 3", "south-east, Page Down".
QString OfferedWay(const Game& game, SpotId spot) {
    // Call this only for an offered spot. A start circle is reached by its number key; any other
    // spot needs a link from the ball's present spot, and the result of FindLink() is used without
    // a null test.
    const Spot& s = TheBoard().spot(spot);
    if (s.kind == SpotKind::Top) return QCoreApplication::translate("Spoken", "key %1").arg(s.number);
    const DirectionKey& key = KeyOf(TheBoard().FindLink(BallSpot(game.state()), spot)->direction);
    return Named(key.directionName) + QStringLiteral(", ") + Named(key.keyName);
}

} // namespace

QString SpotState(const Game& game, SpotId spot) {
    // The order matters: the ball's own spot is reported before any offer or colour, and an offer
    // hides the colour. Only what remains is judged by its colour, where anything but the two
    // visited colours reads as free.
    if (spot == BallSpot(game.state()))
        return QCoreApplication::translate("Spoken", "%1 here").arg(BallName(game.state().strBall));
    if (game.Offered(spot)) return QCoreApplication::translate("Spoken", "offered, %1").arg(OfferedWay(game, spot));
    switch (game.state().spotColour[spot]) {
    case Palette::Yellow: return QCoreApplication::translate("Spoken", "visited by the yellow ball");
    case Palette::LightBlue: return QCoreApplication::translate("Spoken", "visited by the blue ball");
    default: return QCoreApplication::translate("Spoken", "free");
    }
}

QString SpotLabel(const Game& game, SpotId spot) {
    return SpotName(spot) + QStringLiteral(", ") + SpotState(game, spot);
}

// `box` counts from 0 while the spoken number counts from 1, so box 0 is read as "Die 1".
QString DieName(const Game& game, int box) {
    return QCoreApplication::translate("Spoken", "Die %1 shows %2").arg(box + 1).arg(game.state().dieFace[box]);
}

QString CompassState(const Game& game) {
    if (game.state().pctWizVisible) return QCoreApplication::translate("Spoken", "hidden by the wizard");
    // The arrows the compass shows lit, group by group as the dice permit them.
    struct Arrow { CompassLine shaft; const char* name; };
    // The table's order is the spoken order, whatever the order of the CompassLine values. With
    // west, east and south lit, the result is "permits west, east and south".
    static constexpr Arrow kArrows[] = {
        {LnNorth, QT_TRANSLATE_NOOP("Spoken", "north")}, {LnNE, QT_TRANSLATE_NOOP("Spoken", "north-east")},
        {lnNW, QT_TRANSLATE_NOOP("Spoken", "north-west")}, {LnWest, QT_TRANSLATE_NOOP("Spoken", "west")},
        {LnEast, QT_TRANSLATE_NOOP("Spoken", "east")}, {LnSouth, QT_TRANSLATE_NOOP("Spoken", "south")},
        {LnSW, QT_TRANSLATE_NOOP("Spoken", "south-west")}, {LnSE, QT_TRANSLATE_NOOP("Spoken", "south-east")},
    };
    QStringList lit;
    // Any colour other than black counts as lit.
    for (const Arrow& arrow : kArrows)
        if (game.state().compassLines[arrow.shaft] != Palette::Black) lit << Named(arrow.name);
    if (lit.isEmpty()) return QCoreApplication::translate("Spoken", "permits no direction");
    return QCoreApplication::translate("Spoken", "permits %1").arg(ListOf(lit));
}

QString RollSaid(const Game& game) {
    QString said;
    Say(said, QCoreApplication::translate("Spoken", "Die 1 shows %1, die 2 shows %2, total %3")
                  .arg(Text(game.state().lblDie), Text(game.state().lblDie2), Text(game.state().lblTotal)));
    // With the wizard showing, CompassState() returns "hidden by the wizard", which wouldn't
    // follow "The compass" as a sentence, so the compass is left out.
    if (!game.state().pctWizVisible)
        Say(said, QCoreApplication::translate("Spoken", "The compass %1").arg(CompassState(game)));
    Say(said, Shown(game.state().instructionsMessage, game.state().lblInstructions));
    QStringList offered;
    for (SpotId spot : game.Choices()) offered << SpotName(spot) + QStringLiteral(", ") + OfferedWay(game, spot);
    // Each offer has commas of its own, so a semicolon parts them: "Dot 23, south-east, Page Down;
    // Dot 24, east, ...".
    if (!offered.isEmpty())
        Say(said, QCoreApplication::translate("Spoken", "Offered: %1").arg(offered.join(QCoreApplication::translate("Spoken", "; "))));
    return said;
}

QString MoveSaid(const Game& game, const Outcome& outcome) {
    QString said;
    // Ball and spot come from the outcome rather than the state, so the sentence still describes
    // this move if the state has already gone on to the next ball.
    Say(said, (outcome.blue ? QCoreApplication::translate("Spoken", "Blue ball on %1")
                            : QCoreApplication::translate("Spoken", "Yellow ball on %1"))
                  .arg(SpotName(outcome.to)));
    // A move without points is not scored aloud. With 5 points and a total of 40 it says "Plus 5
    // points, score 40."
    if (outcome.points > 0)
        Say(said, QCoreApplication::translate("Spoken", "Plus %1 points, score %2")
                      .arg(outcome.points)
                      .arg(game.state().intScore));
    // The section bonus's message, unless the rating has taken its place.
    if (outcome.completed != Section::None && !outcome.gameOver) Say(said, Shown(game.state().endMessage, game.state().lblEnd));
    Say(said, Shown(game.state().instructionsMessage, game.state().lblInstructions));
    if (outcome.gameOver) {
        // At the end of the game the rating follows the instruction line, and the question comes
        // last. Its own question mark keeps Say() from adding a full stop.
        Say(said, Shown(game.state().endMessage, game.state().lblEnd));
        Say(said, QCoreApplication::translate("frmDice", "Play Again?"));
    }
    return said;
}

QString RefusalSaid(const Outcome& outcome, const Direction* direction) {
    const SpotId ball = outcome.from, spot = outcome.to;
    // The name is looked up only in the cases that speak it, so a refusal with no target spot
    // never asks the board for one.
    const auto name = [spot] { return SpotName(spot); };
    switch (outcome.refusal) {
    case Refusal::GameOver: return QCoreApplication::translate("Spoken", "The game is over.");
    case Refusal::NoSpot: {
        if (ball == kNoSpot) return QCoreApplication::translate("Spoken", "The ball is not on the board yet.");
        const QString way = direction ? Named(KeyOf(*direction).directionName)
                                      : QCoreApplication::translate("Spoken", "there");
        return QCoreApplication::translate("Spoken", "No spot %1 of %2.").arg(way, SpotName(ball));
    }
    case Refusal::RollFirst: return QCoreApplication::translate("Spoken", "Roll the dice first.");
    case Refusal::Visited: return QCoreApplication::translate("Spoken", "%1 is visited.").arg(name());
    case Refusal::NoDieShows:
        return QCoreApplication::translate("Spoken", "No die shows %1.").arg(TheBoard().spot(spot).number);
    case Refusal::NotOffered:
        // While the ball is off the board, a spot that isn't a start circle gets this hint; a
        // start circle falls through to "is not offered".
        if (ball == kNoSpot && TheBoard().spot(spot).kind != SpotKind::Top)
            return QCoreApplication::translate("Spoken", "Choose a start circle first.");
        return QCoreApplication::translate("Spoken", "%1 is not offered.").arg(name());
    case Refusal::NoLink:
        return QCoreApplication::translate("Spoken", "No way from %1 to %2.").arg(SpotName(ball), name());
    // The direction is taken from the outcome, not from the `direction` pointer, so this also
    // works for a click, where the pointer is null.
    case Refusal::NotPermitted:
        return QCoreApplication::translate("Spoken", "The dice do not permit %1, which needs %2 or %3.")
            .arg(Named(KeyOf(outcome.direction).directionName))
            .arg(outcome.numbers.small)
            .arg(outcome.numbers.large);
    // These give an empty string, so the caller has nothing to say.
    case Refusal::None:
    case Refusal::DoubleOnYellowStart: break;  // no click is refused so
    }
    return {};
}

// The end of the game is tested first, as it outranks the ball's position. Any other refusal is
// told apart only by whether the ball is on the board.
QString RollRefusalSaid(const Outcome& outcome) {
    if (outcome.refusal == Refusal::GameOver) return QCoreApplication::translate("Spoken", "The game is over.");
    if (outcome.from == kNoSpot) return QCoreApplication::translate("Spoken", "Choose a start circle first.");
    return QCoreApplication::translate("Spoken", "Move the ball first.");
}

} // namespace marvolt
