// The heap over many games: the program as it starts, then Game, Restart over and
// over, with the heap in use (glibc's mallinfo2) read after each restart once its old
// main window is gone. A game must leave nothing behind: the heap after the last
// restart should be within 1 MB of the heap after the first.
//   bench_restart_heap [RESTARTS]   (1000 by default; run it on a real display,
//                                    bench/restart_heap.sh starts Xvfb for it)
#include <QAction>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

#include "ui/app.h"
#include "ui/dice_window.h"
#include "ui/board/fonts.h"

namespace {

long long HeapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

void Settle() {
    // Twice: a window deleted later may post deletions of its own.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int restarts = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (restarts < 1) {
        std::fprintf(stderr, "usage: %s [RESTARTS >= 1]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    marvolt::InstallDesignFonts();
    marvolt::App app;
    app.Start();
    Settle();

    long long first = 0, last = 0;
    std::printf("platform %s, %d restarts\n", qPrintable(QGuiApplication::platformName()), restarts);
    std::printf("%9s %14s %14s\n", "restarts", "heap in use", "since first");
    for (int n = 1; n <= restarts; ++n) {
        auto* restart = app.mainWindow()->findChild<QAction*>("mnuGameRestart");
        restart->trigger();
        Settle();
        last = HeapInUse();
        if (n == 1) first = last;
        if (n == 1 || n == restarts || (n & (n - 1)) == 0 || n % 250 == 0)
            std::printf("%9d %11.3f MB %+11.3f MB\n", n, last / 1e6, (last - first) / 1e6);
    }
    const long long growth = last - first;
    std::printf("after %d restarts the heap is %+.3f MB from where it was after the first: %s\n",
                restarts, growth / 1e6, growth <= 1000000 ? "within 1 MB" : "MORE than 1 MB");
    return growth <= 1000000 ? 0 : 1;
}
