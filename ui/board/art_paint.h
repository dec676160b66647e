#pragma once
// The game's vector artwork, kept as SVG in the resources: the wizard picture
// and the window icon.
#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace marvolt {

// The wizard picture's natural size in logical pixels.
inline constexpr int kWizardWidth = 171;
inline constexpr int kWizardHeight = 250;

// Paints the wizard picture unscaled, its top-left corner at clip.topLeft(),
// cut off at the edges of `clip`. Whatever of `clip` the picture does not
// cover is left for the caller to fill.
void PaintWizard(QPainter& painter, const QRectF& clip);

// The glove-and-wand icon of the game's windows: one icon for the program's life
// (made at the first call, which needs the application).
QIcon WindowIcon();

}  // namespace marvolt
