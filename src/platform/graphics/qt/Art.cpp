#include "platform/graphics/qt/Art.h"

#include "platform/graphics/Sprite.h"
#include "platform/storage/Files.h"

#include <QSvgRenderer>

namespace Trelk::Art {
namespace {

constexpr qsizetype CachedBytes = 48 << 20;
constexpr int LargestSupersampled = 320;

QString PathOf(const QString& name) {
    return Folder() + '/' + name + ".svg";
}

/// Reads the frame from the opening tag, which is far cheaper than parsing the drawing.
std::optional<QRectF> ReadFrame(const QString& name) {
    static const QRegularExpression plainName(R"(\A[\w-]+(/[\w-]+)*\z)");
    static const QRegularExpression viewBox(R"re(viewBox="(\S+) (\S+) (\S+) (\S+?)")re");

    QFile file(PathOf(name));
    if (!plainName.match(name).hasMatch() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const auto box = viewBox.match(QString::fromUtf8(file.read(1024)));
    const auto number = [&](int index) { return box.captured(index).toDouble(); };
    return QRectF(number(1), number(2), number(3), number(4));
}

QImage Draw(const QString& name, QSize size) {
    // Shapes that share an edge leave a hairline between them unless they are drawn larger first.
    const int factor = std::max(size.width(), size.height()) <= LargestSupersampled ? 2 : 1;
    QImage image(size * factor, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QSvgRenderer(PathOf(name)).render(&painter, image.rect());
    }
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString Folder() {
    static const auto folder = QString::fromStdString(AssetPath("art"));
    return folder;
}

std::optional<QRectF> Frame(const QString& name) {
    static QHash<QString, QRectF> frames;
    if (const auto known = frames.constFind(name); known != frames.cend()) {
        return *known;
    }
    const auto frame = ReadFrame(name);
    if (frame) {
        frames.insert(name, *frame);
    }
    return frame;
}

QRectF Frame(const Sprite& sprite) {
    if (const Picture* picture = sprite.Decoded()) {
        const QSizeF size = picture->Pixels.size();
        return {QPointF(size.width(), size.height()) / -2, size};
    }
    return sprite ? Frame(QString::fromStdString(sprite.Source())).value_or(QRectF()) : QRectF();
}

QImage Rasterise(const Sprite& sprite, QSize size) {
    if (const Picture* picture = sprite.Decoded()) {
        // Enlarged pictures keep their hard pixels.
        const bool enlarged = size.width() > picture->Pixels.width();
        return picture->Pixels.scaled(size, Qt::IgnoreAspectRatio,
                                      enlarged ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    static QCache<QString, QImage> images(CachedBytes);
    const auto name = QString::fromStdString(sprite.Source());
    const auto key = QStringLiteral("%1 %2 %3").arg(name).arg(size.width()).arg(size.height());
    if (const QImage* known = images.object(key)) {
        return *known;
    }
    const QImage image = Draw(name, size);
    images.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    return image;
}

} // namespace Trelk::Art
