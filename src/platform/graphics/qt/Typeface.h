#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <vector>

/// The game's font as outlines. Lengths are in ems, so one shaping serves every size.
namespace Trelk::Typeface {

struct Glyph {
    const QPainterPath* Outline;
    qreal Advance;
};

/// The kerned glyphs of one word, from fallback fonts where the game's has none.
std::vector<Glyph> Shape(const QString& word);

/// How a glyph is inked.
struct Pen {
    qreal PixelSize;
    /// The width of a stroke around the outline.
    qreal Stroke;
    QColor Top;
    QColor Bottom;
};

/// Draws a glyph with its baseline starting at a point of an untransformed painter.
void Draw(QPainter& painter, const QPainterPath& outline, QPointF at, const Pen& pen);

} // namespace Trelk::Typeface
