#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Trelk {

/// What the tags before a piece of text ask for. Lengths are pixels.
struct TextStyle {
    double Size = 0;
    /// As written: "#ffee00" or "green"; empty for the label's own.
    std::string Color;
    std::string Gradient;
    std::string Link;
    double Rise = 0;
    double LineHeight = 1;
    bool Bold = false;
    bool Underline = false;
};

/// A stretch of one style: text, an inline sprite or a gap.
struct TextSpan {
    TextStyle Style;
    std::string Text;
    std::string SpriteName;
    double Gap = 0;
};

/// Splits marked-up text. A tag that is never closed holds to the end; what is not a known tag stays text.
std::vector<TextSpan> ParseMarkup(std::string_view text, double size);

} // namespace Trelk
