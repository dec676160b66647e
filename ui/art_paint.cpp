#include "ui/art_paint.h"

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

}  // namespace

void PaintWizard(QPainter& painter, const QRectF& clip) {
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawImage(clip.topLeft(), WizardImage(ratio));
    painter.restore();
}

QIcon WindowIcon() {
    // The svg icon engine renders the icon sharp at every size asked for.
    QIcon icon(kIconResource);
    if (!icon.pixmap(QSize(32, 32)).isNull()) return icon;

    // Without that plugin, hand the icon a few ready-made sizes instead.
    QSvgRenderer renderer(kIconResource);
    QIcon fallback;
    for (const int side : {16, 32, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        fallback.addPixmap(pixmap);
    }
    return fallback;
}

}  // namespace marvolt
