#pragma once

#include "platform/graphics/Markup.h"

#include <QPainterPath>

namespace Trelk {

/// Shaped text that can be broken into lines for any box, by arithmetic alone.
class TextBlock {
public:
    /// One glyph, space, line end, inline sprite or gap.
    struct Cell {
        enum class Kind { Glyph, Hyphen, Space, LineEnd, Sprite };

        Kind What;
        const TextSpan* Span;
        qreal Advance;
        const QPainterPath* Outline = nullptr;
    };

    struct Line {
        std::vector<Cell> Cells;
        qreal Width = 0;
        qreal Baseline = 0;
    };

    /// Lines at the text's own size, to be shown at `Scale`.
    struct Layout {
        std::vector<Line> Lines;
        QSizeF Size;
        qreal Scale = 1;
        bool SplitsWord = false;
    };

    struct Limits {
        QSizeF Box;
        bool Wrap;
        /// 0 for any number.
        int Lines;
        qreal SmallestScale;
    };

    /// Inline sprites are this many ems wide and high.
    static constexpr qreal SpriteSize = 1.25;

    TextBlock(std::vector<TextSpan> spans, qreal tracking, qreal lineHeight);
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    /// Wraps at a width.
    Layout Break(qreal width) const;

    /// Shrinks the text until it fits, and cuts what still does not.
    Layout Fit(const Limits& limits) const;

private:
    void AddText(const TextSpan& span);
    void AddWord(const QString& word, const TextSpan& span, std::vector<Cell>& cells) const;
    void Measure(Layout& layout) const;
    void Elide(Line& line, qreal width) const;

    std::vector<TextSpan> _spans;
    std::vector<Cell> _cells;
    qreal _tracking;
    qreal _lineHeight;
};

} // namespace Trelk
