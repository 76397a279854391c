/*
 * Draws a sprite by rasterising it at the pixel size of its placement and filling a shape with the
 * resulting image as a repeating brush. Setting the source fixes the sprite and its frame, and the
 * implicit size, placement and origin all follow from that frame. The key lists the properties
 * that painting depends on, so a new one belongs in both places. The tint's alpha takes no part in
 * either and is reported separately.
 */
#include "platform/graphics/qt/SpriteItem.h"

#include "platform/graphics/qt/Art.h"
#include "platform/log/Log.h"

#include <QPainterPath>

namespace Trelk {
namespace {

/// A fill is shown in this many steps, so that a slow bar is not painted every frame.
constexpr qreal FillSteps = 240;

// Mixing in alpha lifts the darks: opaque black gives 255 / 4 = 63, hence (59, 56, 63). Adding
// alpha rather than 255 keeps premultiplied channels from exceeding their alpha.
QRgb Greyed(QRgb pixel) {
    // A light, slightly violet grey: the look has no neutral one.
    const int light = (qGray(pixel) * 3 + qAlpha(pixel)) / 4;
    return qRgba(light * 94 / 100, light * 90 / 100, light, qAlpha(pixel));
}

void Recolour(QImage& image, bool grey, QRgb tint) {
    if (!grey && tint == qRgb(255, 255, 255)) {
        return;
    }
    // The cast needs a format of 32 bits a pixel, whose rows have no padding.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        const QRgb base = grey ? Greyed(pixel) : pixel;
        pixel = qRgba(qRed(base) * qRed(tint) / 255, qGreen(base) * qGreen(tint) / 255, qBlue(base) * qBlue(tint) / 255,
                      qAlpha(base));
    }
}

} // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : RasterItem(parent) {}

QString SpriteItem::Source() const {
    return QString::fromStdString(_sprite.Source());
}

void SpriteItem::SetSource(const QString& source) {
    if (source == Source()) {
        return;
    }
    _sprite = Sprite(source.toStdString());
    _frame = Art::Frame(_sprite);
    if (_sprite && _frame.isEmpty()) {
        Log::Error("There is no sprite \"{}\"", _sprite.Source());
    }
    // A missing sprite has an empty frame, so the item gets no implicit size and paints nothing.
    setImplicitSize(_frame.width(), _frame.height());
    Invalidate();
    emit sourceChanged();
    emit originChanged();
}

void SpriteItem::geometryChange(const QRectF& current, const QRectF& previous) {
    RasterItem::geometryChange(current, previous);
    // The origin is relative to the item, so a move alone does not change it.
    if (current.size() != previous.size()) {
        emit originChanged();
    }
}

QRectF SpriteItem::Placement() const {
    switch (_mode) {
    case Mode::Stretch:
        return boundingRect();
    case Mode::Tile:
        return {QPointF(), _frame.size()};
    default:
        // A 100 by 50 frame in a 200 by 200 item becomes 200 by 100 at (0, 50) for Fit, and 400 by
        // 200 at (-100, 0) for Crop.
        QRectF placed({}, _frame.size().scaled(size(), _mode == Mode::Fit ? Qt::KeepAspectRatio
                                                                          : Qt::KeepAspectRatioByExpanding));
        placed.moveCenter(boundingRect().center());
        return placed;
    }
}

QPointF SpriteItem::Origin() const {
    if (_frame.isEmpty()) {
        return {};
    }
    const QRectF placed = Placement();
    // Finds where the drawing's own zero point lands. A frame at (-20, -80) of 40 by 80, placed at
    // (0, 0) as 80 by 160, gives (40, 160).
    return placed.topLeft() -
           QPointF(_frame.x() / _frame.width() * placed.width(), _frame.y() / _frame.height() * placed.height());
}

qreal SpriteItem::ShownFill() const {
    return std::round(std::clamp(_fill, 0.0, 1.0) * FillSteps) / FillSteps;
}

QRectF SpriteItem::PaintedArea() {
    // The negated comparison also catches a fill that is NaN.
    if (_frame.isEmpty() || !(ShownFill() > 0)) {
        return {};
    }
    return _mode == Mode::Fit ? Placement() : boundingRect();
}

RasterKey SpriteItem::Key() {
    // The rounded fill goes in, so changes within one step give the same key.
    return RasterKey(Source(), width(), height(), _tint.rgb(), _grey, _mirror, _radius, ShownFill(), _fillMethod,
                     _mode);
}

QPainterPath SpriteItem::ShownPart() {
    const QRectF area = PaintedArea();
    const qreal fill = ShownFill();
    QPainterPath whole;
    whole.addRoundedRect(area, _radius, _radius);
    if (fill == 1) {
        return whole;
    }
    QPainterPath part;
    switch (_fillMethod) {
    case FillMethod::Horizontal:
        part.addRect(area.adjusted(0, 0, (fill - 1) * area.width(), 0));
        break;
    case FillMethod::Vertical:
        // The top edge moves down, so the bar fills from the bottom: a quarter of a height of 40
        // shows the lowest 10.
        part.addRect(area.adjusted(0, (1 - fill) * area.height(), 0, 0));
        break;
    case FillMethod::Radial:
        part.moveTo(area.center());
        // Starts at twelve o'clock and runs clockwise. The ellipse is three times the area's size,
        // so that its edge lies beyond the corners.
        part.arcTo(area.adjusted(-area.width(), -area.height(), area.width(), area.height()), 90, -360 * fill);
        break;
    }
    return whole.intersected(part);
}

void SpriteItem::Paint(QPainter& painter) {
    const QTransform toPixels = painter.transform();
    const QRect placed = toPixels.mapRect(Placement()).toAlignedRect();
    // A tiny item can round to no pixels, hence the minimum of one each way.
    QImage image = Art::Rasterise(_sprite, placed.size().expandedTo({1, 1})).mirrored(_mirror, false);
    Recolour(image, _grey, _tint.rgb());

    QBrush brush(image);
    brush.setTransform(QTransform::fromTranslate(placed.x(), placed.y()));
    // The brush is already in pixels; a transform left on the painter would scale the image again.
    painter.resetTransform();
    if (ShownFill() == 1 && _radius == 0) {
        // Whole pixels to the very edge, so that tiles meet without a seam.
        painter.fillRect(painter.viewport(), brush);
    } else {
        painter.fillPath(toPixels.map(ShownPart()), brush);
    }
}

} // namespace Trelk
