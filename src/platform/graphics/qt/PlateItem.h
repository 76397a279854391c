#pragma once

#include "platform/graphics/qt/RasterItem.h"

namespace Trelk {

/// `Plate` in templates: the leaf-cut shape of every panel, button and bar. All but its shadow and tail lies inside it.
class PlateItem : public RasterItem {
    Q_OBJECT
    RASTER_PROPERTY(QColor, color, Qt::white, Invalidate)
    /// How far the top of the face is blended towards the light, from 0 to 1.
    RASTER_PROPERTY(qreal, shine, 0, Invalidate)
    /// The top of the face, where `shine` will not do.
    // NOLINTNEXTLINE(readability-redundant-member-init): the macro wants a start value
    RASTER_PROPERTY(QColor, topColor, {}, Invalidate)
    /// Of the top-left and bottom-right corners; by default 0.46 of the height.
    RASTER_PROPERTY(qreal, radius, -1, Invalidate)
    /// Of the other two; by default in proportion.
    RASTER_PROPERTY(qreal, minorRadius, -1, Invalidate)
    /// A pill or a disc.
    RASTER_PROPERTY(bool, round, false, Invalidate)
    RASTER_PROPERTY(qreal, outline, 0, Invalidate)
    RASTER_PROPERTY(QColor, outlineColor, Ink, Invalidate)
    /// The height of the darker edge under the face.
    RASTER_PROPERTY(qreal, lip, 0, Invalidate)
    // NOLINTNEXTLINE(readability-redundant-member-init): the macro wants a start value
    RASTER_PROPERTY(QColor, lipColor, {}, Invalidate)
    RASTER_PROPERTY(bool, gloss, false, Invalidate)
    /// The width of the scallops that replace the bottom edge.
    RASTER_PROPERTY(qreal, scallops, 0, Invalidate)
    /// The length of a pointer under the middle.
    RASTER_PROPERTY(qreal, tail, 0, Invalidate)
    /// How far a hard shadow falls below.
    RASTER_PROPERTY(qreal, shadow, 0, Invalidate)

public:
    explicit PlateItem(QQuickItem* parent = nullptr);

private:
    QRectF PaintedArea() override;
    RasterKey Key() override;
    void Paint(QPainter& painter) override;

    QSizeF PaintedSize() const;
    qreal MajorRadius() const;
    qreal MinorRadius() const;
    QPainterPath Shape(qreal inset, qreal raise) const;
    void PaintGloss(QPainter& painter) const;
};

} // namespace Trelk
