/*
 * Splits text with tags such as <b> and <size=80%> into spans that each carry a complete style.
 * The parser keeps a list of open tags and works the style out anew from that list for each span,
 * so closing a tag is just removing it. Text that looks like a tag but is not known goes through
 * unchanged.
 */
#include "platform/graphics/Markup.h"

#include <charconv>

namespace Trelk {
namespace {

constexpr double LargestLength = 400;

/// "80%" and "1.5em" are shares of `whole`; "12px" and "12" are pixels.
std::optional<double> Length(std::string_view text, double whole) {
    // from_chars reads a minus sign but not a plus, so the plus is dropped here.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also accepts "inf" and "nan", which must not get into a layout.
    if (error != std::errc() || !std::isfinite(number)) {
        return std::nullopt;
    }
    const std::string_view unit(end, text.data() + text.size());
    // With a whole of 20, "80%" gives 16 and "1.5em" gives 30. Any other ending counts as pixels.
    const double pixels = unit == "%" ? number / 100 * whole : unit == "em" ? number * whole : number;
    return std::clamp(pixels, -LargestLength, LargestLength);
}

std::string_view Unquoted(std::string_view text) {
    const bool quoted =
        text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
    return quoted ? text.substr(1, text.size() - 2) : text;
}

// Open tags are views into the parsed text, which must outlive the call to Parse. The spans are
// moved out at the end, so one parser serves one text.
class Parser {
public:
    explicit Parser(double size) : _size(size) {}

    std::vector<TextSpan> Parse(std::string_view text) {
        while (!text.empty()) {
            const auto end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && ReadTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
            // The search starts at 1 so that a refused "<" is taken as text and the loop moves on.
            // "2 < 3 <b>x</b>" gives "2 ", "< 3 " and then a bold "x".
            const auto plain = text.substr(0, text.find('<', 1));
            _spans.push_back({.Style = Style(), .Text = std::string(plain)});
            text.remove_prefix(plain.size());
        }
        return std::move(_spans);
    }

private:
    struct Tag {
        std::string_view Name;
        std::string_view Value;
    };

    bool ReadTag(std::string_view inside) {
        const auto equals = inside.find('=');
        // Cut at the first equals sign, so <sprite name="coin"> has the name "sprite name" and the
        // value "coin".
        const Tag tag{inside.substr(0, equals),
                      equals == std::string_view::npos ? "" : Unquoted(inside.substr(equals + 1))};
        TextStyle style = Style();
        if (tag.Name.starts_with('/')) {
            return Close(tag.Name.substr(1));
        }
        if (tag.Name == "br") {
            _spans.push_back({.Style = style, .Text = "\n"});
        } else if (tag.Name == "sprite name") {
            _spans.push_back({.Style = style, .SpriteName = std::string(tag.Value)});
        } else if (tag.Name == "space") {
            // An em here is the size in force at this point, while the style tags measure against
            // the label's size.
            _spans.push_back({.Style = style, .Gap = Length(tag.Value, style.Size).value_or(0)});
        } else if (Apply(tag, style)) {
            _open.push_back(tag);
        } else {
            return false;
        }
        return true;
    }

    bool Close(std::string_view name) {
        // Searches from the end, so the innermost tag of that name is closed. Tags opened after it
        // stay open: in "<b><i>x</b>" the i remains.
        const auto last = std::find_if(_open.rbegin(), _open.rend(), [&](const Tag& tag) { return tag.Name == name; });
        if (last != _open.rend()) {
            _open.erase(std::next(last).base());
        }
        TextStyle ignored;
        // Run only to learn whether the name is a style: a stray </b> vanishes, while an unknown
        // </x> stays in the text.
        return Apply({name}, ignored);
    }

    /// False for a tag that is no style.
    bool Apply(const Tag& tag, TextStyle& style) const {
        if (tag.Name == "size") {
            const bool relative = tag.Value.starts_with('+') || tag.Value.starts_with('-');
            // For a label of 20, "50%" gives 10, "+4" gives 24 and "-4" gives 16. Nested sizes do
            // not multiply, since each starts from the label's size.
            style.Size = std::max(1.0, Length(tag.Value, _size).value_or(_size) + (relative ? _size : 0));
        } else if (tag.Name == "color") {
            style.Color = tag.Value;
            // A colour inside a gradient replaces it; once the colour is closed, the gradient is
            // back, as the style is worked out again.
            style.Gradient.clear();
        } else if (tag.Name == "gradient") {
            style.Gradient = tag.Value;
        } else if (tag.Name == "link") {
            style.Link = tag.Value;
        } else if (tag.Name == "voffset") {
            style.Rise = Length(tag.Value, _size).value_or(0);
        } else if (tag.Name == "line-height") {
            // Kept as a multiple: for a label of 20, "150%" is 30 pixels, stored as 1.5.
            style.LineHeight = Length(tag.Value, _size).value_or(_size) / _size;
        } else if (tag.Name == "b") {
            style.Bold = true;
        } else if (tag.Name == "u") {
            style.Underline = true;
        } else {
            // Known, so it leaves the text, though it changes nothing in the style.
            return tag.Name == "i";
        }
        return true;
    }

    TextStyle Style() const {
        TextStyle style{.Size = _size};
        // Applied in the order of opening, so that inner tags win over outer ones.
        for (const Tag& tag : _open) {
            Apply(tag, style);
        }
        return style;
    }

    double _size;
    std::vector<Tag> _open;
    std::vector<TextSpan> _spans;
};

} // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text, double size) {
    return Parser(size).Parse(text);
}

} // namespace Trelk
