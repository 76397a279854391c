#include "platform/engine/Drawn.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/qt/Art.h"
#include "platform/graphics/qt/Graphics.h"
#include "support/Stage.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace Trelk::Testing {
namespace {

using namespace std::chrono_literals;

class Drawings : public Stage {
protected:
    Drawings() {
        Show("probes/Drawings");
        // Long enough for every sprite to come to rest at its exact scale.
        Advance(0.5s);
    }
    ~Drawings() override { EndApplication(); }

    QImage Shown() {
        const QTemporaryDir folder;
        const QString path = folder.filePath("shown.png");
        App().SavePicture(path.toStdString());
        return QImage(path).convertToFormat(QImage::Format_ARGB32);
    }

    /// The largest difference of any channel between the two pictures inside the area.
    static int LargestDifference(const QImage& one, const QImage& other, const QRect& area) {
        int largest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb a = one.pixel(x, y);
                const QRgb b = other.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        }
        return largest;
    }
};

TEST_F(Drawings, ASpriteShowsItsDrawingWhereItStandsAndNothingAroundIt) {
    // The tile's diamond fills only the middle band of its square: the clear rest is cut from its texture, and the
    // diamond must still land on the same pixels.
    QImage expected(Shown().size(), QImage::Format_ARGB32);
    expected.fill(QColor("#FFF7E6"));
    {
        QPainter painter(&expected);
        painter.drawImage(QPoint(40, 60), Art::Rasterise(Sprite("map/grass"), {128, 128}));
        painter.drawImage(QPoint(230, 310), Art::Rasterise(Sprite("icons/clay"), {96, 96}).mirrored(true, false));
    }
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_LE(LargestDifference(shown, expected, {20, 40, 168, 168}), 1);
    EXPECT_LE(LargestDifference(shown, expected, {210, 290, 136, 136}), 1);
}

TEST_F(Drawings, ADrawingThatAnAncestorBringsIntoViewIsPaintedAtItsNewScale) {
    // Only the holder moves and grows; the drawing was out of view, and so not painted, until then.
    std::ignore = Shown();
    const Node lift = Find("Lift");
    lift.SetOffset({200, 60});
    lift.SetScale(2);
    Advance(0.5s);

    QImage expected(Shown().size(), QImage::Format_ARGB32);
    expected.fill(QColor("#FFF7E6"));
    {
        QPainter painter(&expected);
        painter.drawImage(QPoint(200, 60), Art::Rasterise(Sprite("icons/clay"), {128, 128}));
    }
    EXPECT_LE(LargestDifference(Shown(), expected, {190, 50, 148, 148}), 1);
}

TEST_F(Drawings, ADrawingSwitchedOffLeavesThePictureAndComesBackWhenSwitchedOn) {
    const QImage before = Shown();
    QImage ground(before.size(), QImage::Format_ARGB32);
    ground.fill(QColor("#FFF7E6"));
    const QRect grass(20, 40, 168, 168);
    const Node drawing = Find("Grass");

    drawing.SetDrawn(false);
    Step();
    EXPECT_LE(LargestDifference(Shown(), ground, grass), 1);
    // Its siblings change while it is off, which has the scene lay out their nodes anew.
    Find("Lift").SetActive(false);
    Step();
    EXPECT_LE(LargestDifference(Shown(), ground, grass), 1);

    drawing.SetDrawn(true);
    Step();
    EXPECT_LE(LargestDifference(Shown(), before, grass), 1);
    EXPECT_TRUE(IsDrawnInHierarchy(drawing));
}

TEST_F(Drawings, WhatOnlySlidesIsNotLookedOverInEveryFrameYetPaintsWhatItBringsIntoView) {
    ASSERT_EQ(Shown().width(), 540);
    const Node slide = Find("Slide");

    // A pixel a frame, as a swaying bank of clouds: the eight drawings in view ride along as they are. Without a
    // display, a frame is drawn only for a picture.
    const long long before = DrawingsLookedOver();
    for (int step = 1; step <= 30; ++step) {
        slide.SetOffset({static_cast<float>(-step), 560});
        Step();
        std::ignore = Shown();
    }
    EXPECT_LT(DrawingsLookedOver() - before, 30);

    // On, ten pixels a frame, until the grass, out of view until then, stands at 349 across: it is there while the
    // holder still slides.
    QImage shown;
    for (int step = 31; step <= 411; step += 10) {
        slide.SetOffset({static_cast<float>(-step), 560});
        Step();
        shown = Shown();
    }
    QImage expected(shown.size(), QImage::Format_ARGB32);
    expected.fill(QColor("#FFF7E6"));
    {
        QPainter painter(&expected);
        painter.drawImage(QPoint(349, 560), Art::Rasterise(Sprite("map/grass"), {64, 64}));
    }
    EXPECT_LE(LargestDifference(shown, expected, {339, 550, 84, 84}), 1);
}

} // namespace
} // namespace Trelk::Testing
