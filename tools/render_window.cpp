// Renders the main window to a PNG with no display, after the first N steps of a
// scripted game (forced dice), or one of the small windows, for the README and
// for looking at the windows. They speak the desktop's language (LANGUAGE, LANG).
//
//   render-window OUT.png [STEPS]      (QT_SCALE_FACTOR=2 renders at 200 %)
//   render-window OUT.png howto|scoring|about|closing
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "ui/about_window.h"
#include "ui/dice_window.h"
#include "ui/exit_window.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/language.h"

namespace {

// Dice served exactly as the script says; the clock moves only when the game sleeps.
class ScriptedDice : public marvolt::Seams {
public:
    void Next(int die1, int die2) { faces_[0] = die1; faces_[1] = die2; frame_ = 0; }
    float NextRandom() override {
        const int face = faces_[frame_++ < 8 ? 0 : 1];
        return (static_cast<float>(face) - 0.5f) / 6.0f;
    }
    void ReseedFromClock() override {}
    double SecondsSinceMidnight() override { return now_; }
    void Sleep(double seconds) override { now_ += seconds; }
    void Beep() override {}
    void Changed() override {}

private:
    int faces_[2] = {5, 5};
    int frame_ = 0;
    double now_ = 0;
};

struct Step {
    int die1, die2;
    const char* spot;  // the spot clicked after the roll; nullptr: roll only
};

// The yellow ball zigzags through 100TL, 300TL and 500ML into Bottom1; the blue
// ball starts on Top5 and works down the right-hand side into Bottom4, the end.
const Step kScript[] = {
    {3, 5, "Top3"}, {4, 1, "100TL3"}, {3, 2, "100TL5"}, {3, 1, "Dot5"}, {4, 2, "300TL1"},
    {5, 1, "300TL2"}, {4, 3, "300TL3"}, {2, 1, "Dot19"}, {4, 5, "Dot23"}, {5, 6, "Dot28"},
    {3, 2, "500ML1"}, {4, 2, "500ML2"}, {5, 3, "Dot40"}, {4, 4, "200BL2"}, {3, 1, "Dot47"},
    {5, 1, "Bottom1"},
    {5, 2, "Top5"}, {4, 2, "Dot1"}, {5, 3, "Dot4"}, {4, 1, "400TR3"}, {3, 2, "400TR2"},
    {5, 1, "Dot13"}, {4, 3, "Dot18"}, {3, 2, "100MC1"}, {4, 1, "100MC2"}, {5, 3, "100MC4"},
    {4, 1, "100MC5"}, {4, 5, "100MC6"}, {4, 2, "Dot43"}, {3, 2, "Dot45"},
    {4, 1, "Dot50"}, {3, 1, "Bottom4"},
};

// One of the small windows by the name given for it; null for any other name.
QWidget* SmallWindow(const QString& name) {
    if (name == QLatin1String("howto")) return new marvolt::HelpWindow(marvolt::HelpTopic::HowToPlay);
    if (name == QLatin1String("scoring")) return new marvolt::HelpWindow(marvolt::HelpTopic::Scoring);
    if (name == QLatin1String("about")) return new marvolt::AboutWindow;
    if (name == QLatin1String("closing")) return new marvolt::ExitWindow;
    return nullptr;
}

int Save(QWidget& window, const char* path) {
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    if (!image.save(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "could not write %s\n", path);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [STEPS | howto | scoring | about | closing]\n", argv[0]);
        return 2;
    }
    marvolt::InstallDesignFonts();
    marvolt::UseDesktopLanguage();
    if (argc > 2) {
        if (QWidget* small = SmallWindow(QString::fromLocal8Bit(argv[2]))) {
            small->show();
            const int status = Save(*small, argv[1]);
            delete small;
            return status;
        }
    }
    const int steps = argc > 2 ? std::atoi(argv[2]) : 0;

    ScriptedDice dice;
    marvolt::DiceWindow window(&dice);
    window.show();
    for (int i = 0; i < steps && i < int(std::size(kScript)); ++i) {
        dice.Next(kScript[i].die1, kScript[i].die2);
        window.Roll();
        if (kScript[i].spot)
            window.ClickSpot(marvolt::Board::Get().FindSpot(kScript[i].spot));
        if (window.game().state().strPosition != kScript[i].spot && window.game().state().strPosition != "BlueBall")
            std::fprintf(stderr, "step %d: the ball did not reach %s\n", i, kScript[i].spot);
    }
    return Save(window, argv[1]);
}
