#pragma once

#include "platform/graphics/qt/RasterItem.h"
#include "platform/graphics/qt/TextBlock.h"

namespace Trelk {

/// `Label` in templates: text in the game's font. Given too little room it shrinks, then ends in dots.
class LabelItem : public RasterItem {
    Q_OBJECT
    // NOLINTNEXTLINE(readability-redundant-member-init): the macro wants a start value
    RASTER_PROPERTY(QString, text, {}, Reshape)
    /// Off for words that other players wrote.
    RASTER_PROPERTY(bool, markup, true, Reshape)
    RASTER_PROPERTY(qreal, size, 18, Reshape)
    /// How far the text may shrink; by default to two thirds.
    RASTER_PROPERTY(qreal, minimumSize, 0, Reshape)
    RASTER_PROPERTY(bool, outlined, false, Reshape)
    RASTER_PROPERTY(bool, wrap, false, Reshape)
    RASTER_PROPERTY(int, maximumLines, 0, Reshape)
    RASTER_PROPERTY(qreal, lineHeight, 1.25, Reshape)
    RASTER_PROPERTY(QColor, color, Ink, Invalidate)
    /// While both are set and not transparent, a gradient that replaces the colour.
    RASTER_PROPERTY(QColor, topColor, Qt::transparent, Invalidate)
    RASTER_PROPERTY(QColor, bottomColor, Qt::transparent, Invalidate)
    RASTER_PROPERTY(QColor, outlineColor, Ink, Invalidate)
    RASTER_PROPERTY(int, horizontalAlignment, Qt::AlignLeft, Invalidate)
    RASTER_PROPERTY(int, verticalAlignment, Qt::AlignVCenter, Invalidate)

public:
    explicit LabelItem(QQuickItem* parent = nullptr);

    /// The id of the link at a point of the item; empty when there is none.
    Q_INVOKABLE QString linkAt(qreal x, qreal y);

private:
    /// A cell with the start of its baseline and its font size, as shown.
    struct Placed {
        const TextBlock::Cell& Cell;
        QPointF At;
        qreal Size;
        qreal Advance;
    };

    QRectF PaintedArea() override;
    RasterKey Key() override;
    void Paint(QPainter& painter) override;
    qreal Alpha() const override { return _color.alphaF(); }
    void componentComplete() override;
    void geometryChange(const QRectF& current, const QRectF& previous) override;

    void Reshape();
    void UpdateImplicitHeight();
    qreal Padding() const;
    std::vector<Placed> Place();
    std::pair<QColor, QColor> ColorsOf(const TextStyle& style) const;
    void PaintCell(QPainter& painter, const QTransform& toPixels, const Placed& placed, bool outline) const;

    std::optional<TextBlock> _block;
    std::optional<TextBlock::Layout> _fitted;
};

} // namespace Trelk
