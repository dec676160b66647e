#include "ui/art_paint.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

namespace marvolt {
namespace {

const QString kWizardResource = QStringLiteral(":/art/wizard.svg");
const QString kIconResource = QStringLiteral(":/art/icon.svg");

// Parsed once; the picture is painted by three windows and on every repaint.
QSvgRenderer& WizardRenderer() {
    static QSvgRenderer renderer(kWizardResource);
    return renderer;
}

}  // namespace

void PaintWizard(QPainter& painter, const QRectF& clip) {
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    WizardRenderer().render(&painter, QRectF(clip.topLeft(), QSizeF(kWizardWidth, kWizardHeight)));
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
