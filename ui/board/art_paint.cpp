#include "ui/board/art_paint.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QtMath>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

namespace marvolt {
namespace {

const QString kWizardResource = QStringLiteral(":/art/wizard.svg");
const QString kIconResource = QStringLiteral(":/art/icon.svg");

// Rendered once for the screen's pixel ratio and kept, so a repaint (every roll
// repaints the main window once) copies pixels instead of drawing the SVG again.
const QImage& WizardImage(qreal ratio) {
    static QImage image;
    if (image.isNull() || image.devicePixelRatio() != ratio) {
        const QSize size(qCeil(kWizardWidth * ratio), qCeil(kWizardHeight * ratio));
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(kWizardResource).render(&painter, QRectF(0, 0, kWizardWidth, kWizardHeight));
    }
    return image;
}

// Rendered here at title-bar sizes (64 for high-resolution screens) rather than
// through the SVG icon engine plugin, whose loading would hold up the main
// window's first appearance.
QIcon RenderWindowIcon() {
    QSvgRenderer renderer(kIconResource);
    QIcon icon;
    for (const int side : {16, 32, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

void PaintWizard(QPainter& painter, const QRectF& clip) {
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawImage(clip.topLeft(), WizardImage(ratio));
    painter.restore();
}

QIcon WindowIcon() {
    // Made once for the program's life: the window system's pixmaps of an icon are
    // cached by the icon, so a new icon for every main window would leave a new set
    // in the pixmap cache with every game. It goes with the application.
    static QIcon* icon = nullptr;
    if (!icon) {
        icon = new QIcon(RenderWindowIcon());
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

}  // namespace marvolt
