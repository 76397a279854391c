#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

namespace Trelk {

class Sprite;

/// The pixels of a decoded sprite.
struct Picture {
    QImage Pixels;
    float PixelsPerUnit;
};

/// The drawings of assets/art, read when first asked for.
namespace Art {

QString Folder();

/// A drawing's frame around its origin; none when there is no such drawing.
std::optional<QRectF> Frame(const QString& name);

/// The frame of a drawing or a decoded picture, whose origin is its centre; empty for no sprite.
QRectF Frame(const Sprite& sprite);

/// The sprite stretched over that many pixels.
QImage Rasterise(const Sprite& sprite, QSize size);

} // namespace Art
} // namespace Trelk
