#pragma once

#include "platform/numerics/Math.h"
#include "platform/text/Printable.h"

#include <optional>
#include <string_view>

namespace Trelk {

/// A colour with straight alpha; channels run from 0 to 1.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading "#".
    static std::optional<Color> TryParseHex(std::string_view text);
    /// As `TryParseHex`, raising `std::invalid_argument`.
    static Color FromHex(std::string_view text);

    static constexpr Color Lerp(Color from, Color to, float t) {
        return {Math::Lerp(from.R, to.R, t), Math::Lerp(from.G, to.G, t), Math::Lerp(from.B, to.B, t),
                Math::Lerp(from.A, to.A, t)};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    bool operator==(const Color&) const = default;

    /// "RRGGBB", in capitals.
    std::string ToHexRgb() const;
    /// "RRGGBBAA", in capitals.
    std::string ToHexRgba() const;
    /// "#RRGGBBAA".
    std::string ToString() const;
};

inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0},
    Color::Gray{0.5f, 0.5f, 0.5f}, Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1},
    Color::Yellow{1, 0.92156863f, 0.015686275f};

} // namespace Trelk
