// The Marvolt Wizard: starts with the main window and a new game, and ends through
// Exit in the closing window (or a termination signal, with nothing to lose).
#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "ui/app.h"
#include "ui/access/board_accessible.h"
#include "ui/board/fonts.h"
#include "ui/language.h"

namespace {

int signalPipe[2] = {-1, -1};

void OnTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(signalPipe[1], &byte, 1);
}

// SIGTERM, SIGINT and SIGHUP end the program through its event loop rather than mid-paint.
void QuitOnTerminationSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] { QCoreApplication::exit(0); });
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("The Marvolt Wizard");
    QApplication::setApplicationVersion(MARVOLT_VERSION);
    QGuiApplication::setDesktopFileName("org.marvolt.MarvoltWizard");
    // The main window closes on the way to the closing window: that is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);
    marvolt::InstallDesignFonts();
    marvolt::UseDesktopLanguage();
    marvolt::InstallAccessibility();
    QuitOnTerminationSignals();

    marvolt::App app;
    QObject::connect(&app, &marvolt::App::exitProgram, &application, [] { QCoreApplication::exit(0); });
    app.Start();
    return QApplication::exec();
}
