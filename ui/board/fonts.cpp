/*
 * Supplies one sans face two ways: named directly, or through Qt's font substitution table.
 */
#include "ui/board/fonts.h"

#include <QApplication>
#include <QString>

namespace marvolt {
namespace {

const QString kDesignFace = QStringLiteral("MS Sans Serif");
const QString kSubstitute = QStringLiteral("Liberation Sans");

}  // namespace

QFont DesignFont(double pointSize, bool bold) {
    // Names the substitute itself, so the result doesn't depend on InstallDesignFonts having run
    // first.
    QFont font(kSubstitute);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void InstallDesignFonts() {
    QFont::insertSubstitution(kDesignFace, kSubstitute);
    QApplication::setFont(DesignFont(8.25));
}

}  // namespace marvolt
