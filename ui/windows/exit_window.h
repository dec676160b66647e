#pragma once
// The closing window (frmExitKX), shown when the player leaves a game. It has
// no close box: the player leaves it through Play, which starts a new game,
// or Exit, which ends the program.
//
// Protocol: the owner connects playRequested() and exitRequested(). Play
// emits playRequested() and then closes the window (so the new main window is
// already up when this one goes); Exit only emits exitRequested(), and the
// owner ends the program. Dismiss() closes the window from the program's side;
// every other close (a close box the window system draws anyway) is refused.
#include <QWidget>

class QCloseEvent;

namespace marvolt {

class ExitWindow : public QWidget {
    Q_OBJECT
public:
    // A sizable top-level window with no control box, in its design state;
    // it deletes itself when closed.
    explicit ExitWindow(QWidget* parent = nullptr);

    // Closes the window, as Play does after its signal.
    void Dismiss();

Q_SIGNALS:
    void playRequested();
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Play();

    bool dismissing_ = false;
};

}  // namespace marvolt
