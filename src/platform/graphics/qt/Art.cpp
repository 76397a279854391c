/*
 * Turns a sprite and a pixel size into an image. Rasterise scales a decoded picture directly. For
 * a drawing it asks a memory cache, then the folder set by KeepDrawingsIn, and renders the SVG
 * only when both fail, handing the result on to both. Frames and fingerprints are remembered by
 * name for the whole run, so an edited file is noticed only by the next run. These lookups are
 * function statics without a lock, and only the task that Keep starts runs on another thread, on
 * copies of its own.
 */
#include "platform/graphics/qt/Art.h"

#include "platform/graphics/Sprite.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QtEndian>

namespace Trelk::Art {
namespace {

/// Drawings are also kept on the disk, so memory holds only the few that are asked for again soon.
constexpr qsizetype CachedBytes = 4 << 20;
// The longest side, in pixels, that is still drawn at double size: 320 x 100 is drawn at 640 x 200
// and scaled down, 321 x 100 is drawn directly.
constexpr int LargestSupersampled = 320;
/// Changes whenever Draw would make other pixels of the same file at the same size.
constexpr int DrawingVersion = 1;

// Empty until KeepDrawingsIn is called, and until then Rasterise neither reads nor writes kept
// files.
std::optional<KeptDrawings>& Kept() {
    static std::optional<KeptDrawings> kept;
    return kept;
}

QString PathOf(const QString& name) {
    return Folder() + '/' + name + ".svg";
}

/// Reads the frame from the opening tag, which is far cheaper than parsing the drawing.
std::optional<QRectF> ReadFrame(const QString& name) {
    // Matches the whole name, so "icons/clay" passes while "../clay" and "/clay" do not.
    static const QRegularExpression plainName(R"(\A[\w-]+(/[\w-]+)*\z)");
    static const QRegularExpression viewBox(R"re(viewBox="(\S+) (\S+) (\S+) (\S+?)")re");

    QFile file(PathOf(name));
    if (!plainName.match(name).hasMatch() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Only the first 1024 bytes are searched. Without a match each captured text is empty and
    // reads as 0, which makes the frame empty rather than absent.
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
        // The inner block ends the painter before the image is scaled.
        QPainter painter(&image);
        QSvgRenderer(PathOf(name)).render(&painter, image.rect());
    }
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Tells one version of a drawing from another: the file's contents, the way it is drawn and the Qt that draws it.
/// Empty when there is no such file.
QString Fingerprint(const QString& name) {
    static QHash<QString, QString> fingerprints;
    if (const auto known = fingerprints.constFind(name); known != fingerprints.cend()) {
        return *known;
    }
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The version and Qt's own go into the hash too, so a change of either leads to new file names
    // and the old files are no longer found.
    hash.addData(QStringLiteral("%1 %2\n").arg(DrawingVersion).arg(qVersion()).toUtf8());
    hash.addData(file.readAll());
    const auto fingerprint = QString::fromLatin1(hash.result().toHex().left(40));
    fingerprints.insert(name, fingerprint);
    return fingerprint;
}

} // namespace

KeptDrawings::KeptDrawings(QString folder, qint64 limit) : _folder(std::move(folder)), _limit(limit) {}

QString KeptDrawings::PathOf(const QString& name, QSize size) const {
    const QString fingerprint = Fingerprint(name);
    return fingerprint.isEmpty()
               ? QString()
               : QStringLiteral("%1/%2-%3x%4").arg(_folder, fingerprint).arg(size.width()).arg(size.height());
}

std::optional<QImage> KeptDrawings::Read(const QString& name, QSize size) const {
    QFile file(PathOf(name, size));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Made before unpacking because its size is the length to expect: 64 x 48 pixels of four bytes
    // are 12288 bytes.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QByteArray packed = file.readAll();
    // The packed bytes start with the length of the unpacked ones, big-endian.
    if (packed.size() <= 4 || qFromBigEndian<quint32>(packed.constData()) != image.sizeInBytes()) {
        return std::nullopt;
    }
    const QByteArray pixels = qUncompress(packed);
    // The length in front can be right while the data behind it is damaged, so the unpacked length
    // is compared too before the copy.
    if (pixels.size() != image.sizeInBytes()) {
        return std::nullopt;
    }
    std::memcpy(image.bits(), pixels.constData(), pixels.size());
    return image;
}

void KeptDrawings::Keep(const QString& name, const QImage& image) {
    const QString path = PathOf(name, image.size());
    if (path.isEmpty()) {
        return;
    }
    // Only the first call that gets this far sees false here, so one task for each KeptDrawings
    // trims.
    const bool trim = !std::exchange(_isTrimmed, true);
    // The task captures copies and not this object, which KeepDrawingsIn may replace while the
    // task waits.
    QThreadPool::globalInstance()->start([path, image, trim, folder = _folder, limit = _limit] {
        try {
            if (trim) {
                Trim(folder, limit);
            }
            const QByteArray pixels = qCompress(image.constBits(), static_cast<int>(image.sizeInBytes()), 1);
            Files::Write(path.toStdString(), {pixels.constData(), static_cast<std::size_t>(pixels.size())});
        } catch (const FileException& error) {
            Log::Warning("A drawing is not kept: {}", error.what());
        }
    });
}

void KeptDrawings::Trim(const QString& folder, qint64 limit) {
    qint64 total = 0;
    // Sorted newest first, so the files past the limit are the oldest. With a limit of 100, sizes
    // 60, 30, 20 and 5 add up to 60, 90, 110 and 115, and the last two go.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Time)) {
        total += file.size();
        if (total > limit) {
            QFile::remove(file.filePath());
        }
    }
}

void KeepDrawingsIn(const QString& folder) {
    Kept().emplace(folder);
}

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
    // A missing drawing is not remembered, so the next call looks for it again.
    if (frame) {
        frames.insert(name, *frame);
    }
    return frame;
}

QRectF Frame(const Sprite& sprite) {
    if (const Picture* picture = sprite.Decoded()) {
        const QSizeF size = picture->Size;
        // A picture of 200 x 100 gets a frame that starts at (-100, -50).
        return {QPointF(size.width(), size.height()) / -2, size};
    }
    return sprite ? Frame(QString::fromStdString(sprite.Source())).value_or(QRectF()) : QRectF();
}

QImage DecodeWhole(const QByteArray& bytes, bool opaque) {
    QImage pixels;
    for (const char* format : {"PNG", "JPEG"}) {
        if (pixels.isNull()) {
            pixels = QImage::fromData(bytes, format);
        }
    }
    if (pixels.isNull()) {
        return pixels;
    }
    if (opaque) {
        // RGB32 has no alpha, so whatever was see-through ends up blended with the white.
        QImage shown(pixels.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter(&shown).drawImage(0, 0, pixels);
        pixels = shown;
    }
    pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    return pixels;
}

QImage Rasterise(const Sprite& sprite, QSize size) {
    if (const Picture* picture = sprite.Decoded()) {
        // Enlarged pictures keep their hard pixels.
        const bool enlarged = size.width() > picture->Size.width();
        return picture->PixelsFor(size).scaled(size, Qt::IgnoreAspectRatio,
                                               enlarged ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    // An entry costs its size in bytes: an image of 320 x 320 takes 409600, so ten of them fit.
    static QCache<QString, QImage> images(CachedBytes);
    const auto name = QString::fromStdString(sprite.Source());
    const auto key = QStringLiteral("%1 %2 %3").arg(name).arg(size.width()).arg(size.height());
    if (const QImage* known = images.object(key)) {
        return *known;
    }
    std::optional<KeptDrawings>& kept = Kept();
    std::optional<QImage> image = kept ? kept->Read(name, size) : std::nullopt;
    if (!image) {
        image = Draw(name, size);
        if (kept) {
            kept->Keep(name, *image);
        }
    }
    // The cache owns the copy and deletes it at once if it costs more than the whole limit, which
    // is why the local image is returned.
    images.insert(key, std::make_unique<QImage>(*image).release(), image->sizeInBytes());
    return *image;
}

} // namespace Trelk::Art

namespace Trelk {

const QImage& Picture::PixelsFor(QSize size) const {
    // Never more than the file has and never less than is already held. With a file of 1000 x 800
    // and 200 x 160 held, asking for 400 x 320 decodes again; asking for 100 x 80 later does not.
    const QSize wanted = size.boundedTo(Size).expandedTo(Pixels.size());
    if (Bytes.isEmpty() || wanted == Pixels.size()) {
        return Pixels;
    }
    QImage whole = Art::DecodeWhole(Bytes, IsOpaque);
    // Replaces the image that earlier calls returned a reference to, so such a reference shows the
    // new pixels from here on.
    Pixels = wanted == Size ? std::move(whole) : whole.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Pixels;
}

} // namespace Trelk
