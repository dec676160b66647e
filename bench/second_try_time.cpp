// How long a second try takes from the player's choice to its verdict on the screen:
// SecondTry::Choose works out the reason (Explain, on the window's thread) and paints
// the verdict and the rings at once. Every offered spot of every position with two
// choices or more of seeded random games is tried, each non-best choice costly (so
// every one asks for its reason, the slowest case); offscreen, as the window tests run.
//
//   second_try_time [--games N]
#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "game/game.h"
#include "game/seams.h"
#include "ui/board/fonts.h"
#include "ui/coach/second_try.h"

using namespace marvolt;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallDesignFonts();
    int games = 100;
    if (argc == 3 && std::strcmp(argv[1], "--games") == 0) games = std::atoi(argv[2]);
    SecondTry page;
    page.show();
    // Painted only once the window system has shown it.
    for (int i = 0; i < 20 && !page.windowHandle()->isExposed(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!page.windowHandle()->isExposed()) std::abort();
    std::vector<double> ms;
    for (unsigned seed = 1; seed <= unsigned(games); ++seed) {
        std::mt19937 random(seed);
        SystemSeams seams;
        Game game(seams);
        int rolls = 0;
        while (!game.IsOver()) {
            if (game.state().cmdRollEnabled) {
                game.RollDiceWithFaces(int(random() % 6) + 1, int(random() % 6) + 1);
                ++rolls;
                continue;
            }
            const SpotList offered = game.Choices();
            if (offered.size() > 1) {
                ReviewedChoice decision;
                decision.before = game.state();
                decision.best = offered[0];
                decision.made = offered[int(random() % unsigned(offered.size()))];
                decision.roll = rolls;
                for (int i = 0; i < offered.size(); ++i)
                    decision.choices.push_back({offered[i], 7000.0 - 500.0 * i, 500.0 * i, i == 0});
                for (const SpotId spot : offered) {
                    page.Start(decision);
                    QApplication::processEvents();  // the position painted, as the player sees it before choosing
                    const auto start = std::chrono::steady_clock::now();
                    if (!page.Choose(spot)) std::abort();  // every offered spot is taken
                    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                }
            }
            game.ClickTarget(offered[int(random() % unsigned(offered.size()))]);
        }
    }
    std::sort(ms.begin(), ms.end());
    const auto q = [&](double p) { return ms[std::size_t(p * double(ms.size() - 1))]; };
    std::printf("%zu second tries over %d games, choice to verdict painted: median %.2f ms, 99th percentile %.2f, max %.2f\n",
                ms.size(), games, q(0.5), q(0.99), ms.back());
}
