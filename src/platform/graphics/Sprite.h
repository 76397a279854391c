#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Trelk {

struct Picture;
class Texture;

/// Something an image can show: a drawing of assets/art, a decoded picture, or nothing. Cheap to copy.
class Sprite {
public:
    enum class Transparency { Keep, Drop };

    Sprite() = default;

    /// "icons/clay" names assets/art/icons/clay.svg. What Source() returns is accepted too.
    explicit Sprite(std::string source);

    /// Decodes a PNG or JPEG file; raises when the bytes are neither.
    static Sprite Decode(std::string_view bytes, float pixelsPerUnit = 100,
                         Transparency transparency = Transparency::Keep);

    /// A picture of the texture as it is now; later changes to the texture do not show.
    static Sprite FromTexture(const Texture& texture, float pixelsPerUnit = 100);

    /// Whether assets/art holds that drawing. A name that would lead out of the folder never exists.
    static bool Exists(std::string_view art);

    /// Every drawing in a folder of assets/art, by name.
    static std::vector<Sprite> AllIn(std::string_view folder);

    /// From now on, drawings are kept in that folder once drawn, and later runs read them there in place of drawing.
    static void KeepDrawingsIn(std::string_view folder);

    /// The name without its folder: "clay".
    std::string Name() const;

    /// What a template's `source` property takes; empty for no sprite.
    const std::string& Source() const { return _source; }

    /// The natural size in pixels; 0 for no sprite.
    float Width() const;
    float Height() const;
    float PixelsPerUnit() const;

    /// The decoded picture, if this is one.
    const Picture* Decoded() const { return _picture.get(); }

    bool IsEmpty() const { return _source.empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    bool operator==(const Sprite& other) const { return _source == other._source; }

private:
    std::string _source;
    std::shared_ptr<const Picture> _picture;
};

} // namespace Trelk
