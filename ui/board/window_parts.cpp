#include "ui/board/window_parts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QString>

#include "ui/board/art_paint.h"
#include "ui/board/fonts.h"
#include "ui/board/layout.h"

namespace marvolt {
namespace {

// A design box (left, top, width x height in twips) in pixels.
QRect Pixels(int left, int top, int width, int height) {
    return layout::TwipsRect{left, top, width, height}.px().toRect();
}

// A design text in the language the game speaks; each window is its own context.
QString Translated(const WindowDesign& window, const char* text) {
    return QCoreApplication::translate(window.name, text);
}

void AddDesignLabel(QWidget& window, const WindowDesign& context, const LabelDesign& design) {
    QLabel* label = AddLabel(window, design.name, Translated(context, design.text),
                             Pixels(design.left, design.top, design.width, design.height));
    label->setWordWrap(true);
    if (qAlpha(design.background) != 0) FillBehind(*label, QColor::fromRgb(design.background));
}

void AddDesignButton(QWidget& window, const WindowDesign& context, const ButtonDesign& design) {
    AddButton(window, design.name, Translated(context, design.caption),
              Pixels(design.left, design.top, design.width, design.height));
}

void AddPicture(QWidget& window, const PictureDesign& design) {
    auto* box = new WizardBox(&window);
    box->setObjectName(QString::fromLatin1(design.name));
    box->setAccessibleName(QCoreApplication::translate("Spoken", "The Marvolt Wizard"));
    box->setGeometry(Pixels(design.left, design.top, design.width, design.height));
}

}  // namespace

QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, const QRect& box) {
    auto* label = new QLabel(&parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);  // the texts keep their double spaces
    label->setText(text);
    label->setAccessibleName(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(box);
    return label;
}

QPushButton* AddButton(QWidget& parent, const char* name, const QString& caption, const QRect& box) {
    auto* button = new QPushButton(caption, &parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    button->setGeometry(box);
    // Buttons keep the ordinary grey look rather than the window's colour. Only where
    // the window has a colour of its own: the style keeps each button face it draws
    // under the button's palette, and a palette of the button's own is new with every
    // window, so every new game would leave its faces behind in that store.
    const QColor ordinary = QApplication::palette().color(QPalette::Window);
    if (button->palette().color(QPalette::Window) != ordinary) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Window, ordinary);
        button->setPalette(palette);
    }
    return button;
}

void FillBehind(QWidget& widget, const QColor& background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void BuildWindow(QWidget& window, const WindowDesign& design) {
    window.setObjectName(QString::fromLatin1(design.name));
    window.setWindowTitle(Translated(design, design.caption));
    window.setAccessibleName(window.windowTitle());
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFont(DesignFont(8.25));

    FillBehind(window, QColor::fromRgb(design.background));

    for (const PictureDesign& picture : design.pictures) AddPicture(window, picture);
    for (const LabelDesign& label : design.labels) AddDesignLabel(window, design, label);
    for (const ButtonDesign& button : design.buttons) AddDesignButton(window, design, button);

    // The place is the window's, the size its client area's.
    window.resize(Pixels(0, 0, design.width, design.height).size());
    window.move(Pixels(design.left, design.top, 0, 0).topLeft());
}

void FillIn(QWidget& window, const char* label, const QString& value) {
    auto* found = window.findChild<QLabel*>(QString::fromLatin1(label), Qt::FindDirectChildrenOnly);
    found->setText(found->text().arg(value));
    found->setAccessibleName(found->text());
}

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
