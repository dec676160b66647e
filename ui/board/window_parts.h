#pragma once
// The pieces the four small windows are built from. Their designs are pixel
// placed in twips, so each window is a table of controls turned into plain
// fixed-position widgets here, with no layouts.
#include <QRgb>
#include <QWidget>
#include <span>

class QColor;
class QLabel;
class QPushButton;
class QRect;

namespace marvolt {

// A label background with alpha 0 means a transparent label: the window's
// colour shows behind its text.
inline constexpr QRgb kTransparent = 0;

// The texts and captions are the game's English, marked for translation with the
// window's objectName as their context: QT_TRANSLATE_NOOP("frmHelpKX", "...").
struct LabelDesign {
    const char* name;
    int left, top, width, height;  // twips
    QRgb background;
    const char* text;
};

struct ButtonDesign {
    const char* name;
    const char* caption;  // '&' marks the access key
    int left, top, width, height;
};

// A wizard picture box: no border, the picture unscaled from its top-left corner.
struct PictureDesign {
    const char* name;
    int left, top, width, height;
};

struct WindowDesign {
    const char* name;
    const char* caption;
    int left, top, width, height;  // twips; the size is the client area's
    QRgb background;
    std::span<const PictureDesign> pictures;
    std::span<const LabelDesign> labels;
    std::span<const ButtonDesign> buttons;
};

// Brings `window` up in its design state: name, caption, place, size, colour,
// the default design font, every control with its text in the language the game
// speaks, and deletion on close (a window shown again is made anew). Controls are created in table order, which is
// also their tab order.
void BuildWindow(QWidget& window, const WindowDesign& design);

// The builders of the windows' controls, also the main window's left half. A label
// at `box` (pixels), aligned top left, its text plain (double spaces kept) and also its
// accessible name; transparent and unwrapped until told otherwise.
QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, const QRect& box);
// A button at `box` (pixels) with the ordinary grey look whatever its window's colour;
// its accessible name is the caption without the access key's '&'.
QPushButton* AddButton(QWidget& parent, const char* name, const QString& caption, const QRect& box);
// Fills `widget` behind its contents with `background` and writes its text in black,
// whatever the desktop's colours.
void FillBehind(QWidget& widget, const QColor& background);

// Puts `value` for the %1 in the text of the label named `label` (the version in
// the notices, which stays out of the texts to translate).
void FillIn(QWidget& window, const char* label, const QString& value);

// The button named `name` among the window's children (the designs name each once).
QPushButton* FindButton(QWidget& window, const char* name);

// The wizard picture in a box smaller than the picture: drawn from the
// top-left corner at its own size and cut off at the box's edges.
class WizardBox : public QWidget {
public:
    explicit WizardBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace marvolt
