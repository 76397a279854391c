#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/graphics/qt/RasterItem.h"

namespace Trelk {

/// `Sprite` in templates: a drawing or a decoded picture.
class SpriteItem : public RasterItem {
    Q_OBJECT

public:
    enum class FillMethod { Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)

    /// How a drawing meets an item of another shape.
    enum class Mode { Fit, Stretch, Crop, Tile };
    Q_ENUM(Mode)

private:
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    /// Multiplies the colours; its alpha fades the sprite.
    RASTER_PROPERTY(QColor, tint, Qt::white, Invalidate)
    RASTER_PROPERTY(bool, grey, false, Invalidate)
    RASTER_PROPERTY(bool, mirror, false, Invalidate)
    /// Rounds the corners.
    RASTER_PROPERTY(qreal, radius, 0, Invalidate)
    /// The part that shows, from 0 to 1.
    RASTER_PROPERTY(qreal, fill, 1, Invalidate)
    RASTER_PROPERTY(FillMethod, fillMethod, FillMethod::Horizontal, Invalidate)
    RASTER_PROPERTY(Mode, mode, Mode::Fit, Invalidate)
    /// Where the drawing's foot or centre lies in the item.
    Q_PROPERTY(QPointF origin READ Origin NOTIFY originChanged)

public:
    explicit SpriteItem(QQuickItem* parent = nullptr);

    QString Source() const;
    void SetSource(const QString& source);
    QPointF Origin() const;

signals:
    void sourceChanged();
    void originChanged();

private:
    QRectF PaintedArea() override;
    RasterKey Key() override;
    void Paint(QPainter& painter) override;
    qreal Alpha() const override { return _tint.alphaF(); }
    void geometryChange(const QRectF& current, const QRectF& previous) override;

    QRectF Placement() const;
    qreal ShownFill() const;
    QPainterPath ShownPart();

    Sprite _sprite;
    QRectF _frame;
};

} // namespace Trelk
