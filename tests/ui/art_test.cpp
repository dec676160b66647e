// The artwork checked pixel by pixel: the die faces against the pip layout they
// were drawn from, the wizard picture's palette and placement, and the icon.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/board/art_paint.h"
#include "ui/board/die_face.h"

namespace marvolt {
namespace {

// ---------------------------------------------------------------- die faces

struct PipAt {
    double x, y;  // pixel index of the pip's middle pixel
};

struct FaceCase {
    int face;
    double minWidth, maxWidth;  // the pip's diameter may lie anywhere in between
    std::vector<PipAt> pips;
};

const std::vector<FaceCase> kFaceCases = {
    {1, 9, 9, {{15, 15.5}}},
    {2, 7, 8, {{10.5, 10}, {21, 21}}},
    {3, 6, 7, {{6, 6}, {16, 16}, {26.5, 26.5}}},
    {4, 6, 6, {{9.5, 7.5}, {21.5, 7.5}, {9.5, 22.5}, {21.5, 22.5}}},
    {5, 7, 7, {{6, 6}, {24, 6}, {15, 16}, {6, 25}, {24, 26}}},
    {6, 6, 6, {{6.5, 5.5}, {23.5, 5.5}, {6.5, 15.5}, {23.5, 15.5}, {6.5, 25.5}, {23.5, 25.5}}},
};

// How far an antialiased edge may smear, in logical pixels.
constexpr double kEdge = 0.75;

// Yellow, black, or a blend of the two: red equals green, no blue, opaque.
bool IsYellowBlackBlend(QRgb p) {
    return qAlpha(p) == 255 && qBlue(p) == 0 && std::abs(qRed(p) - qGreen(p)) <= 1;
}

std::string Where(int face, int dpr, int x, int y) {
    return "face " + std::to_string(face) + " at ratio " + std::to_string(dpr) + ", pixel " +
           std::to_string(x) + "," + std::to_string(y);
}

// Every pixel is classified by its distance to the nearest pip: well inside a
// pip it must be pure black, well clear of every pip pure yellow (this covers
// the corners and the gaps between pips), and on an edge only a blend of the
// two.
void CheckFace(const FaceCase& c, int dpr) {
    QImage image(32 * dpr, 32 * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(0, 128, 255));  // any pixel left unpainted shows as blue
    {
        QPainter painter(&image);
        PaintDieFace(painter, QPointF(0, 0), c.face);
    }

    int black = 0, blended = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF at((x + 0.5) / dpr, (y + 0.5) / dpr);  // pixel middle, logical
            double nearest = 1e9;
            for (const PipAt& pip : c.pips) {
                // A pixel index names a whole pixel; its middle is half a pixel on.
                const double d = std::hypot(at.x() - (pip.x + 0.5), at.y() - (pip.y + 0.5));
                nearest = std::min(nearest, d);
            }
            const QRgb p = image.pixel(x, y);
            if (nearest <= c.minWidth / 2 - kEdge) {
                ASSERT_EQ(p, qRgb(0, 0, 0)) << Where(c.face, dpr, x, y);
                ++black;
            } else if (nearest >= c.maxWidth / 2 + kEdge) {
                ASSERT_EQ(p, qRgb(255, 255, 0)) << Where(c.face, dpr, x, y);
            } else {
                ASSERT_TRUE(IsYellowBlackBlend(p)) << Where(c.face, dpr, x, y) << " is "
                                                   << std::hex << p;
                blended += p != qRgb(0, 0, 0) && p != qRgb(255, 255, 0);
            }
        }
    }
    // Each pip's middle pixel itself is black, at either ratio.
    for (const PipAt& pip : c.pips) {
        const int x = static_cast<int>(std::floor((pip.x + 0.5) * dpr));
        const int y = static_cast<int>(std::floor((pip.y + 0.5) * dpr));
        EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << Where(c.face, dpr, x, y);
    }
    EXPECT_GT(black, 0);
    // Smoothed edges, or the pips turn into jagged blocks.
    EXPECT_GE(blended, static_cast<int>(c.pips.size()) * 4) << "face " << c.face;
}

TEST(DieFaceTest, EveryFaceMatchesItsPipLayoutAtRatioOne) {
    for (const FaceCase& c : kFaceCases) CheckFace(c, 1);
}

// On a high-density screen the pips must stay round and in place, not become
// scaled-up blocks.
TEST(DieFaceTest, EveryFaceMatchesItsPipLayoutAtRatioTwo) {
    for (const FaceCase& c : kFaceCases) CheckFace(c, 2);
}

// The dice are painted into a larger window: the face goes where it is asked,
// touches nothing around it, and hands the painter back as it came.
TEST(DieFaceTest, PaintsAtItsCornerOnlyAndLeavesThePainterAsItWas) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QPoint corner(10, 20);
    QPainter painter(&image);
    const QPen pen(QColor(255, 0, 0), 3);
    const QBrush brush(QColor(0, 255, 0), Qt::Dense4Pattern);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setRenderHint(QPainter::Antialiasing, false);

    PaintDieFace(painter, QPointF(corner), 5);

    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush(), brush);
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
    painter.end();

    const QRect face(corner, QSize(32, 32));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!face.contains(x, y)) {
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(image.pixel(corner + QPoint(15, 16)), qRgb(0, 0, 0));  // the middle pip
    EXPECT_EQ(image.pixel(corner + QPoint(15, 6)), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(corner + QPoint(31, 31)), qRgb(255, 255, 0));
}

// ---------------------------------------------------------------- the wizard

QImage RenderSvg(const QString& resource, QSize size) {
    QSvgRenderer renderer(resource);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

TEST(WizardPictureTest, HasItsNaturalSize) {
    QSvgRenderer renderer(QStringLiteral(":/art/wizard.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(kWizardWidth, kWizardHeight));
}

// Each colour of the picture is there in a patch the player can see, not as a
// stray pixel; the background is white and the whole picture opaque.
TEST(WizardPictureTest, ShowsEveryColourOfTheWizard) {
    const QImage image =
        RenderSvg(QStringLiteral(":/art/wizard.svg"), QSize(kWizardWidth, kWizardHeight));
    struct ColourCase {
        const char* name;
        QRgb rgb;
        int atLeast;  // pixels
    };
    const std::array<ColourCase, 9> colours = {{
        {"white", qRgb(255, 255, 255), 10000},
        {"black", qRgb(0, 0, 0), 1000},
        {"skin", qRgb(255, 206, 156), 600},
        {"dark grey", qRgb(82, 82, 82), 500},
        {"magenta", qRgb(206, 0, 206), 1000},
        {"violet", qRgb(99, 49, 206), 3000},
        {"blue", qRgb(49, 49, 255), 300},
        {"turquoise", qRgb(0, 206, 206), 500},
        {"yellow", qRgb(255, 206, 0), 100},
    }};
    std::array<int, 9> counts{};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
            for (std::size_t i = 0; i < colours.size(); ++i) {
                const QRgb c = colours[i].rgb;
                counts[i] += std::abs(qRed(p) - qRed(c)) <= 4 && std::abs(qGreen(p) - qGreen(c)) <= 4 &&
                             std::abs(qBlue(p) - qBlue(c)) <= 4;
            }
        }
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        EXPECT_GE(counts[i], colours[i].atLeast) << colours[i].name;
    }
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));  // the open corner is background
}

// The main window's picture box is wider and shorter than the picture: the
// picture sits unscaled at the box's corner, its lowest rows are cut off, and
// the strip to its right is the caller's to fill.
TEST(WizardPictureTest, PaintsUnscaledAtTheCornerOfItsClip) {
    const QImage reference =
        RenderSvg(QStringLiteral(":/art/wizard.svg"), QSize(kWizardWidth, kWizardHeight));
    const QRgb grey = qRgb(192, 192, 192);
    QImage image(220, 270, QImage::Format_ARGB32);
    image.fill(grey);
    const QRect box(10, 12, 193, 241);
    {
        QPainter painter(&image);
        PaintWizard(painter, QRectF(box));
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint inPicture = QPoint(x, y) - box.topLeft();
            const bool covered = box.contains(x, y) && reference.rect().contains(inPicture);
            const QRgb expected = covered ? reference.pixel(inPicture) : grey;
            ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// ---------------------------------------------------------------- the icon

// The glove sits in the lower right and the wand's tip in the top-left
// corner, so the top-right corner stays clear at every size.
TEST(WindowIconTest, GloveLowerRightWandTipTopLeftTopRightClear) {
    QSvgRenderer renderer(QStringLiteral(":/art/icon.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 32, 32));

    for (const int side : {16, 32, 256}) {
        SCOPED_TRACE(side);
        const QImage image = RenderSvg(QStringLiteral(":/art/icon.svg"), QSize(side, side));
        const int corner = side / 4;
        int clearTopRight = 0, opaqueLowerRight = 0, whiteTopLeft = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb p = image.pixel(x, y);
                if (x >= side - corner && y < corner) clearTopRight += qAlpha(p) == 0;
                if (x >= side / 2 && y >= side / 2) opaqueLowerRight += qAlpha(p) == 255;
                if (x < side / 8 && y < side / 8) {
                    whiteTopLeft += qAlpha(p) == 255 && qRed(p) > 224 && qGreen(p) > 224 && qBlue(p) > 224;
                }
            }
        }
        EXPECT_EQ(clearTopRight, corner * corner);
        EXPECT_GE(opaqueLowerRight, side * side / 4 / 3);  // a third of the quarter
        if (side >= 32) {
            EXPECT_GT(whiteTopLeft, 0);  // at 16 the thin tip is only a blend
        }
        EXPECT_EQ(qAlpha(image.pixel(side - 1, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(0, side - 1)), 0);
    }
}

TEST(WindowIconTest, WindowIconDrawsTheGloveAtTheTitleBarSizes) {
    const QIcon icon = WindowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int side : {16, 32}) {
        SCOPED_TRACE(side);
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(image.pixel(side - 1, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(side * 3 / 4, side * 3 / 4)), 255);
    }
}

}  // namespace
}  // namespace marvolt
