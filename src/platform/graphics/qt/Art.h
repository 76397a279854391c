#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

namespace Trelk {

class Sprite;

/// A decoded sprite. A picture from a file keeps the file's bytes and only the pixels of the largest size that it
/// has been drawn at, decoded when first drawn: pictures come at several times the size that they are shown.
struct Picture {
    /// The file's own size, in pixels.
    QSize Size;
    float PixelsPerUnit;
    /// Empty when the pixels did not come from a file; they are then kept whole.
    QByteArray Bytes;
    bool IsOpaque = false;
    mutable QImage Pixels;

    /// Pixels at least that large, or the file's own size where that is smaller. Decodes again only for a size
    /// larger than any drawn so far.
    const QImage& PixelsFor(QSize size) const;
};

/// The drawings of assets/art, read when first asked for.
namespace Art {

QString Folder();

/// Drawings at given sizes in pixels, kept in a folder between runs. Each file is named after a fingerprint of the
/// drawing's contents and the size, so that a changed drawing is drawn anew.
class KeptDrawings {
public:
    static constexpr qint64 DefaultLimit = 128 << 20;

    /// Once in each run that adds to the folder, its oldest files are removed beyond the limit in bytes.
    explicit KeptDrawings(QString folder, qint64 limit = DefaultLimit);

    /// Nothing when that drawing at that size is not kept, or its file is damaged.
    std::optional<QImage> Read(const QString& name, QSize size) const;

    /// Writes on a worker thread of Qt's global pool, so that keeping a drawing costs the frame nothing.
    void Keep(const QString& name, const QImage& image);

private:
    QString PathOf(const QString& name, QSize size) const;
    static void Trim(const QString& folder, qint64 limit);

    QString _folder;
    qint64 _limit;
    bool _isTrimmed = false;
};

/// From now on, what Rasterise draws is kept in that folder, and read there by later runs in place of drawing.
void KeepDrawingsIn(const QString& folder);

/// A drawing's frame around its origin; none when there is no such drawing.
std::optional<QRectF> Frame(const QString& name);

/// The frame of a drawing or a decoded picture, whose origin is its centre; empty for no sprite.
QRectF Frame(const Sprite& sprite);

/// The whole picture of a file's bytes, or a null image when they are neither PNG nor JPEG. Opaque pictures are
/// shown on white.
QImage DecodeWhole(const QByteArray& bytes, bool opaque);

/// The sprite stretched over that many pixels.
QImage Rasterise(const Sprite& sprite, QSize size);

} // namespace Art
} // namespace Trelk
