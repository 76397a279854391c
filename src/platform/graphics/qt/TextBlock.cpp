/*
 * Turns styled spans into a flat list of measured cells once, then lays that list out as often as
 * needed without shaping the text again. Breaking cuts the cells into lines, and measuring gives
 * each line its width and baseline. Fitting repeats this at smaller scales, then drops lines and
 * adds dots. Cells point into the block's own spans, so those must not change after construction.
 */
#include "platform/graphics/qt/TextBlock.h"

#include "platform/graphics/qt/Typeface.h"

namespace Trelk {
namespace {

using Kind = TextBlock::Cell::Kind;

// In ems, as is the tracking added to it.
constexpr qreal SpaceWidth = 0.29;
/// Half the height of a capital: what is centred in a line.
constexpr qreal HalfCapital = 0.35;
constexpr qreal ShrinkStep = 0.04;
// Slack against rounding, so that text measured at a width still fits that width.
constexpr qreal Tolerance = 0.5;
constexpr qreal Unlimited = std::numeric_limits<qreal>::infinity();

qreal WidthOf(std::span<const TextBlock::Cell> cells) {
    return std::accumulate(cells.begin(), cells.end(), 0.0, [](qreal sum, auto& cell) { return sum + cell.Advance; });
}

} // namespace

TextBlock::TextBlock(std::vector<TextSpan> spans, qreal tracking, qreal lineHeight)
    : _spans(std::move(spans)), _tracking(tracking), _lineHeight(lineHeight) {
    for (const TextSpan& span : _spans) {
        if (!span.SpriteName.empty()) {
            _cells.push_back({Kind::Sprite, &span, span.Style.Size * SpriteSize});
        } else if (span.Gap != 0) {
            // As a glyph without an outline, a gap offers no place to break and is not trimmed at
            // a line's end.
            _cells.push_back({Kind::Glyph, &span, span.Gap});
        } else {
            AddText(span);
        }
    }
}

void TextBlock::AddText(const TextSpan& span) {
    QString word;
    // Letters are gathered into whole words before shaping, so that kerning within them counts. A
    // carriage return ends a word but adds no cell, so a return with a line feed makes one line
    // end.
    for (const QChar letter : QString::fromStdString(span.Text)) {
        const bool blank = letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
        if (!blank) {
            word += letter;
        }
        // A minus sign stays with its number.
        const bool hyphen = letter == '-' && word.size() > 1;
        if (blank || hyphen) {
            AddWord(std::exchange(word, {}), span, _cells);
        }
        if (hyphen) {
            // Only the word's last glyph, the hyphen itself, is marked as a place to break.
            _cells.back().What = Kind::Hyphen;
        } else if (letter == '\n') {
            _cells.push_back({Kind::LineEnd, &span, 0});
        } else if (blank && letter != '\r') {
            _cells.push_back({Kind::Space, &span, span.Style.Size * (SpaceWidth + _tracking)});
        }
    }
    AddWord(word, span, _cells);
}

void TextBlock::AddWord(const QString& word, const TextSpan& span, std::vector<Cell>& cells) const {
    if (word.isEmpty()) {
        return;
    }
    for (const Typeface::Glyph& glyph : Typeface::Shape(word)) {
        cells.push_back({Kind::Glyph, &span, (glyph.Advance + _tracking) * span.Style.Size, glyph.Outline});
    }
}

// Takes cells until one overflows, then goes back to the last space or hyphen. At width 10,
// advances of 4, 4, a space of 3 and 4 put the first three cells on the line, which is 8 wide once
// the space is trimmed.
TextBlock::Layout TextBlock::Break(qreal width) const {
    Layout layout;
    for (auto start = _cells.begin(); start != _cells.end();) {
        auto end = start;
        auto lastChance = start;
        for (qreal used = 0; end != _cells.end();) {
            used += end->Advance;
            // Spaces may hang over the edge. The first cell of a line is taken however wide it is,
            // or the outer loop would never advance.
            if (used > width + Tolerance && end != start && end->What != Kind::Space && end->What != Kind::LineEnd) {
                layout.SplitsWord |= lastChance == start;
                // Without a place to break, the word is split before the overflowing cell.
                end = lastChance == start ? end : lastChance;
                break;
            }
            const Kind kind = (end++)->What;
            if (kind == Kind::LineEnd) {
                break;
            }
            if (kind == Kind::Space || kind == Kind::Hyphen) {
                lastChance = end;
            }
        }
        Line& line = layout.Lines.emplace_back(Line{{start, end}});
        // One cell stays in every line because Measure and Elide read the last one. The text's
        // final line keeps its trailing spaces.
        while (end != _cells.end() && line.Cells.size() > 1 && line.Cells.back().What == Kind::Space) {
            line.Cells.pop_back();
        }
        start = end;
    }
    Measure(layout);
    return layout;
}

void TextBlock::Measure(Layout& layout) const {
    layout.Size = {0, 0};
    qreal squeeze = 1;
    for (Line& line : layout.Lines) {
        qreal size = 0;
        for (const Cell& cell : line.Cells) {
            size = std::max(size, cell.Span->Style.Size);
        }
        const qreal height = size * _lineHeight;
        layout.Size.rheight() += height * squeeze;
        // At size 20 and a line height of 1.2, the first line is 24 high and its baseline is at 24
        // - 12 + 7 = 19.
        line.Baseline = layout.Size.height() - height / 2 + size * HalfCapital;
        line.Width = WidthOf(line.Cells);
        layout.Size.rwidth() = std::max(layout.Size.width(), line.Width);
        // The style at the end of a line scales the step down to the next one, not its own.
        squeeze = line.Cells.back().Span->Style.LineHeight;
    }
}

void TextBlock::Elide(Line& line, qreal width) const {
    std::vector<Cell> dots;
    // The dots take the style of the line's last cell before cutting.
    AddWord(QStringLiteral("…"), *line.Cells.back().Span, dots);
    qreal used = WidthOf(line.Cells) + WidthOf(dots);
    // Keeps at least one cell even if it is too wide, and leaves no space before the dots.
    while (line.Cells.size() > 1 && (used > width + Tolerance || line.Cells.back().What == Kind::Space)) {
        used -= line.Cells.back().Advance;
        line.Cells.pop_back();
    }
    line.Cells.insert(line.Cells.end(), dots.begin(), dots.end());
}

TextBlock::Layout TextBlock::Fit(const Limits& limits) const {
    Layout layout;
    QSizeF box;
    const auto tooLong = [&] {
        const auto count = std::ssize(layout.Lines);
        // A single line never counts as too long, so cutting stops with one line left.
        return count > 1 &&
               (layout.Size.height() > box.height() + Tolerance || (limits.Lines > 0 && count > limits.Lines));
    };
    for (qreal scale = 1;; scale = std::max(scale - ShrinkStep, limits.SmallestScale)) {
        // The box grows instead of the text shrinking: 200 wide at scale 0.8 is laid out as 250.
        // The smallest scale must therefore be above 0.
        box = limits.Box / scale;
        layout = Break(limits.Wrap ? box.width() : Unlimited);
        layout.Scale = scale;
        const bool fits = layout.Size.width() <= box.width() + Tolerance && !tooLong();
        if (fits && !layout.SplitsWord) {
            return layout;
        }
        if (scale <= limits.SmallestScale) {
            break;
        }
    }

    const auto lines = layout.Lines.size();
    while (tooLong()) {
        layout.Lines.pop_back();
        Measure(layout);
    }
    for (Line& line : layout.Lines) {
        // Overwide lines get dots, and so does the last one when lines after it were dropped.
        if (line.Width > box.width() + Tolerance || (&line == &layout.Lines.back() && layout.Lines.size() < lines)) {
            Elide(line, box.width());
        }
    }
    Measure(layout);
    return layout;
}

} // namespace Trelk
