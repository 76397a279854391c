/*
 * Makes sprites from art names, from textures and from encoded image files. A sprite is known by
 * its source string. For pictures made at run time, Keep invents a source and enters the picture
 * in a shared table, where the Sprite constructor finds it and takes a share in it. The table
 * holds weak references only, so a picture goes when its last holder does. Sizes and drawings come
 * from Art.
 */
#include "platform/graphics/Sprite.h"

#include "platform/graphics/Texture.h"
#include "platform/graphics/qt/Art.h"

namespace Trelk {
namespace {

constexpr float DefaultPixelsPerUnit = 100;

/// Decoded pictures by source, for as long as a sprite holds them.
std::unordered_map<std::string, std::weak_ptr<const Picture>>& Pictures() {
    static std::unordered_map<std::string, std::weak_ptr<const Picture>> pictures;
    return pictures;
}

} // namespace

Sprite::Sprite(std::string source) : _source(std::move(source)) {
    if (const auto picture = Pictures().find(_source); picture != Pictures().end()) {
        // Stays null for a source that is not in the table, such as the name of an art file.
        _picture = picture->second.lock();
    }
}

namespace {

Sprite Keep(Picture kept) {
    static int decoded = 0;
    // The number only goes up, so a new picture cannot take the source of an earlier one.
    const auto source = fmt::format("picture:{}", ++decoded);
    const auto picture = std::make_shared<const Picture>(std::move(kept));
    std::erase_if(Pictures(), [](const auto& entry) { return entry.second.expired(); });
    Pictures()[source] = picture;
    // The local pointer keeps the picture alive until the new sprite has locked it.
    return Sprite(source);
}

} // namespace

Sprite Sprite::FromTexture(const Texture& texture, float pixelsPerUnit) {
    QImage pixels(texture.Width(), texture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            // With a height of 4, row 0 of the texture lands in row 3 of the image.
            const Color color = texture.GetPixel(x, y);
            // The texture counts rows from the bottom, the image from the top.
            pixels.setPixelColor(x, texture.Height() - 1 - y, QColor::fromRgbF(color.R, color.G, color.B, color.A));
        }
    }
    pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Read before the pixels are moved into the picture.
    const QSize size = pixels.size();
    return Keep(Picture{.Size = size, .PixelsPerUnit = pixelsPerUnit, .Pixels = std::move(pixels)});
}

Sprite Sprite::Decode(std::string_view bytes, float pixelsPerUnit, Transparency transparency) {
    // A copy, because the picture keeps the encoded bytes after the caller's view may have ended.
    QByteArray file(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Decoded whole once, so that a damaged file fails here; the pixels wait until the picture is drawn.
    const QSize size = Art::DecodeWhole(file, false).size();
    if (size.isEmpty()) {
        throw std::runtime_error("The image could not be decoded");
    }
    return Keep(Picture{.Size = size,
                        .PixelsPerUnit = pixelsPerUnit,
                        .Bytes = std::move(file),
                        .IsOpaque = transparency == Transparency::Drop});
}

bool Sprite::Exists(std::string_view art) {
    return Art::Frame(QString::fromUtf8(art.data(), static_cast<qsizetype>(art.size()))).has_value();
}

void Sprite::KeepDrawingsIn(std::string_view folder) {
    Art::KeepDrawingsIn(QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())));
}

std::vector<Sprite> Sprite::AllIn(std::string_view folder) {
    const QDir directory(Art::Folder() + '/' + QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())));
    std::vector<Sprite> sprites;
    for (const QFileInfo& file : directory.entryInfoList({"*.svg"}, QDir::Files, QDir::Name)) {
        // Only the last suffix is cut: "coin.big.svg" becomes "coin.big". The list is sorted by
        // name and leaves subfolders out.
        sprites.emplace_back(fmt::format("{}/{}", folder, file.completeBaseName().toStdString()));
    }
    return sprites;
}

std::string Sprite::Name() const {
    // "ui/coin" gives "coin". Without a slash, npos + 1 wraps to 0 and the whole source is
    // returned.
    return _source.substr(_source.rfind('/') + 1);
}

float Sprite::Width() const {
    return static_cast<float>(Art::Frame(*this).width());
}

float Sprite::Height() const {
    return static_cast<float>(Art::Frame(*this).height());
}

float Sprite::PixelsPerUnit() const {
    return _picture ? _picture->PixelsPerUnit : DefaultPixelsPerUnit;
}

} // namespace Trelk
