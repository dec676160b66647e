// The coach's time on the window's thread: seeded games played on the main window with
// the coach on (offscreen, instant dice), timing every roll and click with what the
// coach does in it, every arrival of an analysis, and the time from the click that ends
// a game to its review on screen in the Coach window, and at the review a second try at
// each decision with each choice its position offers, from the click on the spot to the
// verdict on screen. Prints medians and maxima in ms.
// The coach's own share of an event-loop turn is timed apart from the main window's:
// every event the session or the Coach window (any of its widgets, its window) handles.
//
//   coach_gui_time [GAMES] [off | PACE]
//     off:  the same games with the coach off, to compare;
//     PACE: the player makes an input every PACE ms, whether or not the coach has
//           finished (without it, the player waits for the coach at every position).
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "tests/game/forced_seams.h"
#include "ui/board/board_canvas.h"
#include "ui/board/layout.h"
#include "ui/coach/coach_session.h"
#include "ui/coach/review_panel.h"
#include "ui/coach/second_try.h"
#include "ui/dice_window.h"
#include "ui/board/fonts.h"

namespace {

// Times the events of the coach (the session and its window) as they are handled, the
// outermost only, so painting a child inside its window's paint counts once.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    QPointer<QObject> session;
    QPointer<QWidget> coachWindow;
    double coachNs = 0, longestNs = 0;

    bool notify(QObject* receiver, QEvent* event) override {
        if (inside_ || !IsCoach(receiver)) return QApplication::notify(receiver, event);
        inside_ = true;
        QElapsedTimer timer;
        timer.start();
        const bool done = QApplication::notify(receiver, event);
        const double ns = double(timer.nsecsElapsed());
        inside_ = false;
        coachNs += ns;
        longestNs = std::max(longestNs, ns);
        return done;
    }

private:
    bool IsCoach(QObject* receiver) const {
        if (!receiver) return false;
        if (receiver == session) return true;
        if (!coachWindow) return false;
        if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window() == coachWindow;
        if (auto* window = qobject_cast<QWindow*>(receiver)) return window == coachWindow->windowHandle();
        return false;
    }
    bool inside_ = false;
};

// A click of the left button at `at` on `widget`, as the window system sends it.
void Click(QWidget* widget, QPoint at) {
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void Report(const char* what, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s %5zu events  median %6.2f ms  max %6.2f ms\n", what, ms.size(), ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication application(argc, argv);
    marvolt::InstallDesignFonts();
    const int games = argc > 1 ? std::atoi(argv[1]) : 3;
    const bool off = argc > 2 && QLatin1String(argv[2]) == QLatin1String("off");
    const int pace = argc > 2 && !off ? std::atoi(argv[2]) : -1;
    std::vector<double> inputs, arrivals, views, reviews, toReview, coachShare, coachLongest, verdicts;
    std::mt19937 random(7);
    for (int g = 0; g < games; ++g) {
        marvolt::test::ForcedSeams dice;  // dice chosen by the bench, an instant clock
        marvolt::DiceWindow window(&dice);
        window.show();
        marvolt::CoachSession session(marvolt::CoachSession::ShippedAnalyser());
        if (!off) {
            window.SetCoach(true, false);
            session.Follow(&window.followed());
            application.session = &session;
            application.coachWindow = session.window();
        }
        QElapsedTimer timer, paced;
        // Wakes the waits below, which block (a wait that spun would take the core
        // from the coach's searches and so measure something no player sees).
        QTimer tick;
        tick.start(5);
        while (!window.game().IsOver()) {
            // Let the coach finish this position (or the player's pace run out), timing
            // each arrival on this thread.
            paced.start();
            while (pace < 0 ? !session.Idle() : paced.elapsed() < pace) {
                application.coachNs = application.longestNs = 0;
                timer.start();
                QApplication::processEvents(QEventLoop::AllEvents);
                const double ms = timer.nsecsElapsed() / 1e6;
                if (ms > 0.05) {
                    arrivals.push_back(ms);
                    if (!off) {
                        coachShare.push_back(application.coachNs / 1e6);
                        coachLongest.push_back(application.longestNs / 1e6);
                    }
                }
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            if (!off) {
                timer.start();
                session.window()->ShowView(session.View());
                views.push_back(timer.nsecsElapsed() / 1e6);
            }
            timer.start();
            if (window.game().state().cmdRollEnabled) {
                dice.Force(int(random() % 6) + 1, int(random() % 6) + 1);
                window.Roll();
            } else {
                const marvolt::SpotList choices = window.game().Choices();
                window.ClickSpot(choices[int(random() % unsigned(choices.size()))]);
            }
            inputs.push_back(timer.nsecsElapsed() / 1e6);
        }
        // "Game over": the time from the last click until the Coach window shows the review.
        if (!off) {
            while (session.window()->view().stage != marvolt::CoachView::Stage::Review)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QApplication::processEvents();  // its painting
            toReview.push_back(timer.nsecsElapsed() / 1e6);
        }
        while (!session.Idle()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!off) {
            timer.start();
            session.window()->ShowView(session.View());
            reviews.push_back(timer.nsecsElapsed() / 1e6);
            // A second try at each decision, each offered spot clicked in turn.
            auto* panel = session.window()->findChild<marvolt::ReviewPanel*>();
            panel->ShowGame(panel->games().size() - 1);
            for (std::size_t d = 0; d < panel->review()->decisions.size(); ++d) {
                panel->ShowDecision(d);
                panel->TryAgain();
                QApplication::processEvents();
                marvolt::SecondTry* second = panel->secondTry();
                for (const marvolt::SpotId spot : marvolt::Game(dice, second->decision().before).Choices()) {
                    const QPoint at = marvolt::layout::CircleIn(marvolt::layout::SpotCircleBox(spot)).center().toPoint();
                    timer.start();
                    Click(second->board(), at);
                    QApplication::processEvents();  // what the verdict set going, its saying
                    verdicts.push_back(timer.nsecsElapsed() / 1e6);
                    if (second->chosen() != spot || second->Verdict().isEmpty()) {
                        std::fprintf(stderr, "the click on a spot of a second try gave no verdict\n");
                        return 1;
                    }
                }
            }
        }
    }
    Report(off ? "a roll or click, coach off" : "a roll or click, with the coach", inputs);
    Report("an event loop turn while analysing", arrivals);
    Report("  the coach's share of that turn", coachShare);
    Report("  the coach's longest event in it", coachLongest);
    Report("the Coach window showing a position", views);
    Report("the Coach window showing the review", reviews);
    Report("the game-ending click to the review", toReview);
    Report("a second try's click to its verdict", verdicts);
    return 0;
}
