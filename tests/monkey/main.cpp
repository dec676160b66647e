// The monkey for as long as wanted: monkey SEED EVENTS [SEED EVENTS ...] plays EVENTS
// events from each SEED (offscreen) and prints what it did; it stops at the first
// failure, with the seed and the events that led to it, and exits with status 1.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "monkey/monkey.h"
#include "ui/board/fonts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s SEED EVENTS [SEED EVENTS ...]\n", argv[0]);
        return 2;
    }
    marvolt::InstallDesignFonts();
    marvolt::test::MonkeyCounts total;
    for (int i = 1; i + 1 < argc; i += 2) {
        const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10));
        const long long events = std::atoll(argv[i + 1]);
        marvolt::test::MonkeyCounts counts;
        const std::string failure = marvolt::test::RunMonkey(seed, events, counts);
        std::printf("seed %u: %lld events (%lld more during rolls), %lld rolls, %lld moves, %lld games, "
                    "%lld over, %lld About, %lld program starts; Coach window shown %lld, %lld events in it, "
                    "review shown %lld, second try %lld, list of games %lld, graph points %lld, %lld moves held (%lld "
                    "after the warning went on with the coach off)\n",
                    seed, counts.events, counts.duringRolls, counts.rolls, counts.moves, counts.games,
                    counts.gamesOver, counts.abouts, counts.lives, counts.coachShown, counts.coachEvents, counts.reviews,
                    counts.secondTries, counts.gameLists, counts.graphPoints, counts.heldMoves, counts.heldAfterWarnWithCoachOff);
        std::fflush(stdout);
        if (!failure.empty()) {
            std::fprintf(stderr, "%s", failure.c_str());
            return 1;
        }
        total.events += counts.events;
        total.duringRolls += counts.duringRolls;
    }
    std::printf("all seeds: %lld events, %lld more during rolls, every check held\n", total.events,
                total.duringRolls);
    return 0;
}
