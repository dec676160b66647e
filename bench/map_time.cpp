// map_time PROGRAM [ARGS...]: starts PROGRAM and prints "PID WINDOW MS" once the
// program's first top-level window is mapped, MS being the milliseconds from just
// before the start. The program goes on running for the caller to measure and end;
// map_time waits for it, so it is reaped, and exits with it.
//
// It listens on the root window for MapNotify, so the moment is the X server's own,
// with no polling; without a window manager a top-level window is a child of the root.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

pid_t child = -1;

// Being told to end passes the word on to the program, which is then reaped as usual.
void PassOn(int which) {
    if (child > 0) kill(child, which);
}

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The _NET_WM_PID that Qt sets on its windows before mapping them, or -1.
long WindowPid(Display* display, Window window, Atom netWmPid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const double timeoutMs = std::getenv("MAP_TIMEOUT_MS") ? std::atof(std::getenv("MAP_TIMEOUT_MS")) : 20000;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_time: cannot open display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    struct sigaction passOn = {};
    passOn.sa_handler = PassOn;
    sigemptyset(&passOn.sa_mask);
    for (int which : {SIGTERM, SIGINT, SIGHUP}) sigaction(which, &passOn, nullptr);

    const double start = NowMs();
    child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        close(ConnectionNumber(display));
        dup2(STDERR_FILENO, STDOUT_FILENO);  // our standard output carries the result alone
        execvp(argv[1], argv + 1);
        std::perror("map_time: exec");
        _exit(127);
    }

    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            const double mapped = NowMs();
            if (WindowPid(display, event.xmap.window, netWmPid) != child) continue;
            std::printf("%d 0x%lx %.2f\n", int(child), event.xmap.window, mapped - start);
            std::fflush(stdout);
            XCloseDisplay(display);
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return 0;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "map_time: %s ended before mapping a window\n", argv[1]);
            return 1;
        }
        const double left = timeoutMs - (NowMs() - start);
        if (left <= 0) {
            std::fprintf(stderr, "map_time: no window from %s within %.0f ms\n", argv[1], timeoutMs);
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 1;
        }
        // Wake at least every 50 ms to notice a program that died without a window.
        poll(&connection, 1, left < 50 ? int(left) + 1 : 50);
    }
}
