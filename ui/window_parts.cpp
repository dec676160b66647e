/*
 * Builds a window from a constant design table: BuildWindow sets the window's own properties, then
 * creates a child widget for each picture, label and button. Every child takes its object name
 * from the table, and FillIn and FindButton later look it up by that name, so they work only after
 * BuildWindow. The children belong to the window and go with it. WizardBox is the picture widget,
 * drawn by code at whatever size it has.
 */
#include "ui/window_parts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QString>

#include "ui/art_paint.h"
#include "ui/fonts.h"
#include "ui/layout.h"

namespace marvolt {
namespace {

// A design box (left, top, width x height in twips) in pixels.
QRect Pixels(int left, int top, int width, int height) {
    return layout::TwipsRect{left, top, width, height}.px().toRect();
}

// A design text in the language the game speaks; each window is its own context.
QString Translated(const WindowDesign& window, const char* text) {
    // The window's name is the translation context, so it must equal the first argument of
    // QT_TRANSLATE_NOOP in the tables; otherwise no translation is found and the source text
    // appears.
    return QCoreApplication::translate(window.name, text);
}

void AddLabel(QWidget& window, const WindowDesign& context, const LabelDesign& design) {
    auto* label = new QLabel(&window);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setTextFormat(Qt::PlainText);  // the texts keep their double spaces
    label->setText(Translated(context, design.text));
    label->setAccessibleName(label->text());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setGeometry(Pixels(design.left, design.top, design.width, design.height));
    // Zero alpha means the label paints no background and the window's colour shows through.
    // Without autofill the palette colour would not be painted.
    if (qAlpha(design.background) != 0) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(design.background));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
}

void AddButton(QWidget& window, const WindowDesign& context, const ButtonDesign& design) {
    auto* button = new QPushButton(Translated(context, design.caption), &window);
    button->setObjectName(QString::fromLatin1(design.name));
    // The "&" marks the shortcut letter and is not part of the name: "E&xit" is named "Exit".
    button->setAccessibleName(QString(button->text()).remove(QLatin1Char('&')));
    button->setGeometry(Pixels(design.left, design.top, design.width, design.height));
    // Buttons keep the ordinary grey look rather than the window's colour.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    button->setPalette(palette);
}

void AddPicture(QWidget& window, const PictureDesign& design) {
    auto* box = new WizardBox(&window);
    box->setObjectName(QString::fromLatin1(design.name));
    // The picture's name is looked up under "Spoken", not under the window's context, so one
    // translation serves every window.
    box->setAccessibleName(QCoreApplication::translate("Spoken", "The Marvolt Wizard"));
    box->setGeometry(Pixels(design.left, design.top, design.width, design.height));
}

}  // namespace

void BuildWindow(QWidget& window, const WindowDesign& design) {
    window.setObjectName(QString::fromLatin1(design.name));
    window.setWindowTitle(Translated(design, design.caption));
    window.setAccessibleName(window.windowTitle());
    // Closing deletes the window, so it must be created with new and not used after it has closed.
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFont(DesignFont(8.25));

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(design.background));
    palette.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    for (const PictureDesign& picture : design.pictures) AddPicture(window, picture);
    for (const LabelDesign& label : design.labels) AddLabel(window, design, label);
    for (const ButtonDesign& button : design.buttons) AddButton(window, design, button);

    // The place is the window's, the size its client area's.
    window.resize(Pixels(0, 0, design.width, design.height).size());
    window.move(Pixels(design.left, design.top, 0, 0).topLeft());
}

// The label must be a direct child with a %1 in its text. The marker is used up by the first call,
// and the accessible name is set again because AddLabel copied it with the marker still in it.
void FillIn(QWidget& window, const char* label, const QString& value) {
    auto* found = window.findChild<QLabel*>(QString::fromLatin1(label), Qt::FindDirectChildrenOnly);
    found->setText(found->text().arg(value));
    found->setAccessibleName(found->text());
}

// Gives null when no direct child button has that name.
QPushButton* FindButton(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name),
                                          Qt::FindDirectChildrenOnly);
}

WizardBox::WizardBox(QWidget* parent) : QWidget(parent) {}

void WizardBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWizard(painter, QRectF(rect()));
}

}  // namespace marvolt
