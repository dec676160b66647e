#include "ui/access/desktop_bell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <unistd.h>

namespace marvolt {

namespace {

// The few libcanberra entry points used, looked up at run time so the game
// neither links against it nor fails where it is missing.
struct Canberra {
    using Create = int (*)(void**);
    using Play = int (*)(void*, unsigned, ...);
    void* context = nullptr;
    Play play = nullptr;

    Canberra() {
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return;
        auto create = reinterpret_cast<Create>(dlsym(library, "ca_context_create"));
        play = reinterpret_cast<Play>(dlsym(library, "ca_context_play"));
        if (!create || !play || create(&context) != 0) {
            context = nullptr;
            play = nullptr;
        }
    }
};

} // namespace

bool SoundOutputReachable() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) runtime = QStringLiteral("/run/user/%1").arg(getuid());
    for (const char* socket : {"/pulse/native", "/pipewire-0"})
        if (QFileInfo(runtime + QLatin1String(socket)).exists()) return true;
    // ALSA playback devices are named pcmC<card>D<device>p.
    return !QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*p")}, QDir::System).isEmpty();
}

void RingDesktopBell() {
    if (!SoundOutputReachable()) {
        QApplication::beep();
        return;
    }
    static Canberra canberra;
    if (canberra.play &&
        canberra.play(canberra.context, 0, "event.id", "bell", "event.description",
                      "The Marvolt Wizard refused a move", static_cast<const char*>(nullptr)) == 0)
        return;
    QApplication::beep();
}

} // namespace marvolt
