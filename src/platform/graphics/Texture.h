#pragma once

#include "platform/numerics/Color.h"

#include <stdexcept>
#include <vector>

namespace Trelk {

/// Pixels to write one by one, and then show as a sprite. (0, 0) is the lower left corner.
class Texture {
public:
    /// Every pixel starts clear.
    Texture(int width, int height)
        : _width(width), _height(height), _pixels(static_cast<std::size_t>(std::max(0, width * height)), Color::Clear) {
        if (width <= 0 || height <= 0) {
            throw std::invalid_argument("A texture needs a width and a height");
        }
    }

    int Width() const { return _width; }
    int Height() const { return _height; }

    Color GetPixel(int x, int y) const { return _pixels.at(Index(x, y)); }
    void SetPixel(int x, int y, Color color) { _pixels.at(Index(x, y)) = color; }

private:
    std::size_t Index(int x, int y) const {
        if (x < 0 || y < 0 || x >= _width || y >= _height) {
            throw std::out_of_range("The pixel is outside the texture");
        }
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width;
    int _height;
    std::vector<Color> _pixels;
};

} // namespace Trelk
