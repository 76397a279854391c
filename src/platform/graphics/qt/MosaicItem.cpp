/*
 * Paints a list of small drawings as one raster. SetPieces turns each record into a sprite and its
 * frame in item units, from which Key and Paint work, while the list as given is kept apart for
 * Pieces to return.
 */
#include "platform/graphics/qt/MosaicItem.h"

#include "platform/graphics/qt/Art.h"

#include <QPainter>

namespace Trelk {

MosaicItem::MosaicItem(QQuickItem* parent) : RasterItem(parent) {}

QVariantList MosaicItem::Pieces() const {
    return _given;
}

void MosaicItem::SetPieces(const QVariantList& pieces) {
    _given = pieces;
    _pieces.clear();
    _pieces.reserve(pieces.size());
    for (const QVariant& given : pieces) {
        const QVariantMap piece = given.toMap();
        Sprite look(piece.value("source").toString().toStdString());
        const QRectF frame = Art::Frame(look);
        // A piece without a drawing has an empty frame and is left out here.
        if (!frame.isEmpty()) {
            _pieces.push_back(
                {std::move(look), frame.translated(piece.value("x").toReal(), piece.value("y").toReal())});
        }
    }
    Invalidate();
    emit piecesChanged();
}

QRectF MosaicItem::PaintedArea() {
    return _pieces.empty() ? QRectF() : boundingRect();
}

RasterKey MosaicItem::Key() {
    RasterKey key(width(), height());
    for (const auto& [look, frame] : _pieces) {
        key.Add(QString::fromStdString(look.Source()));
        // The corner is enough, because the frame's size follows from the source.
        key.Add(frame.x());
        key.Add(frame.y());
    }
    return key;
}

void MosaicItem::Paint(QPainter& painter) {
    const QTransform toPixels = painter.transform();
    painter.resetTransform();
    for (const auto& [look, frame] : _pieces) {
        // On whole pixels, and drawn at the size that a sprite of its own would have, so that it looks the same.
        const QRectF exact = toPixels.mapRect(frame);
        // The size is rounded up regardless of position, so equal tiles stay equal: 10.2 x 10.2
        // becomes 11 x 11 everywhere.
        const QRect pixels(exact.topLeft().toPoint(), QRectF(QPointF(), exact.size()).toAlignedRect().size());
        if (!pixels.isEmpty() && pixels.intersects(painter.viewport())) {
            painter.drawImage(pixels.topLeft(), Art::Rasterise(look, pixels.size()));
        }
    }
}

} // namespace Trelk
