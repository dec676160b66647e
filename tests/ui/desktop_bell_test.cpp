// The bell on a machine with no sound: no complaint on stderr, wherever the bell
// would have been played from.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "ui/access/desktop_bell.h"

namespace marvolt {
namespace {

// Runs `ring` with stderr sent to a file, and returns what was written there.
template <typename Ring>
QByteArray StderrOf(Ring ring) {
    QTemporaryDir dir;
    const QString path = dir.filePath("stderr");
    // Anything already buffered must go to the real stderr first, or it would land in the file and
    // count as output of `ring`.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    // Redirecting the descriptor, not just the stream, also catches text that a library writes
    // straight to descriptor 2.
    dup2(fileno(file), STDERR_FILENO);
    ring();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(file);
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    return written.readAll();
}

// Leaves the bell no route to a sound server: the runtime directory is an empty temporary one and
// PULSE_SERVER is unset.
class SilentMachine : public ::testing::Test {
protected:
    void SetUp() override {
        // Device nodes are listed only with QDir::System. The final p selects playback, so
        // pcmC0D0p matches and the capture node pcmC0D0c does not.
        if (!QDir("/dev/snd").entryList({"pcmC*p"}, QDir::System).isEmpty())
            GTEST_SKIP() << "this machine has an ALSA playback device";
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        savedPulse_ = qgetenv("PULSE_SERVER");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        qunsetenv("PULSE_SERVER");
    }
    void TearDown() override {
        if (savedRuntime_.isNull()) qunsetenv("XDG_RUNTIME_DIR");
        else qputenv("XDG_RUNTIME_DIR", savedRuntime_);
        if (!savedPulse_.isNull()) qputenv("PULSE_SERVER", savedPulse_);
    }

    QTemporaryDir runtime_;
    QByteArray savedRuntime_, savedPulse_;
};

TEST_F(SilentMachine, TheBellWritesNothingToStderr) {
    ASSERT_FALSE(SoundOutputReachable());
    const QByteArray written = StderrOf([] {
        for (int i = 0; i < 3; ++i) RingDesktopBell();
    });
    EXPECT_TRUE(written.isEmpty()) << written.toStdString();
}

TEST_F(SilentMachine, ASoundServerSocketOrAddressMakesTheBellPlayable) {
    for (const char* socket : {"pulse/native", "pipewire-0"}) {
        // An empty ordinary file stands in for the socket, so no server has to answer.
        const QString path = runtime_.filePath(socket);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        EXPECT_TRUE(SoundOutputReachable()) << socket;
        // Removal shows that the answer follows the current state, and leaves the next name to be
        // tested alone.
        QFile::remove(path);
        EXPECT_FALSE(SoundOutputReachable()) << socket << " removed";
    }
    // Both files are gone by now, so the address alone must suffice.
    qputenv("PULSE_SERVER", "tcp:localhost");
    EXPECT_TRUE(SoundOutputReachable());
}

} // namespace
} // namespace marvolt
