#pragma once
// About (frmAbout): the wizard, a notice of the game's name, version and
// licence, and OK. It is the one modal window: exec() returns when OK is
// pressed, and until then no other window takes input. It has no close box
// and no Cancel, so OK is the only way out; Escape answers it as OK does.
#include <QDialog>

class QCloseEvent;

namespace marvolt {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // A fixed-size, application-modal window in its design state; it deletes
    // itself when closed. OK accepts it.
    explicit AboutWindow(QWidget* parent = nullptr);

    // Escape: as OK. A close box the window system draws anyway does nothing.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace marvolt
