/*
 * Shapes words into outlines measured in ems and draws those outlines as small cached images.
 * Three static caches hold the work: outlines by font and glyph, shaped words, and inked stamps.
 * Outlines are never removed, which lets the other two caches refer to them by address. The caches
 * have no lock, so calls must not overlap between threads.
 */
#include "platform/graphics/qt/Typeface.h"

#include "platform/graphics/qt/RasterItem.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace Trelk::Typeface {
namespace {

/// Outlines are kept at this size.
constexpr qreal Em = 128;
constexpr int CachedWords = 8192;
// The limit of 8 MiB counts the pixels of the stamps.
constexpr qsizetype CachedBytes = 8 << 20;
constexpr qreal SubpixelSteps = 3;

QFont Font() {
    QFont font(QStringLiteral("Quicksand"));
    font.setBold(true);
    font.setPixelSize(Em);
    // Hinting would fit the shapes to this one size, but they are scaled to others.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QPainterPath* OutlineOf(const QRawFont& font, quint32 index) {
    static std::map<std::pair<QString, quint32>, QPainterPath> outlines;
    // Fallback fonts number their glyphs independently, so the family is part of the key. Map
    // entries keep their address when others are added.
    const auto [entry, added] = outlines.try_emplace({font.familyName(), index});
    if (added) {
        entry->second = font.pathForGlyph(index);
        // Overlapping contours would leave holes under the default odd-even rule.
        entry->second.setFillRule(Qt::WindingFill);
    }
    return &entry->second;
}

std::vector<Glyph> ShapeAnew(const QString& word) {
    QTextLayout layout(word, Font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    // Runs may come in another order than they appear, so the glyphs are sorted by position.
    std::multimap<qreal, const QPainterPath*> leftToRight;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const auto indexes = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            leftToRight.emplace(positions[i].x(), OutlineOf(run.rawFont(), indexes[i]));
        }
    }
    std::vector<Glyph> glyphs;
    for (auto glyph = leftToRight.begin(); glyph != leftToRight.end(); ++glyph) {
        const auto next = std::next(glyph);
        const qreal end =
            next != leftToRight.end() ? next->first : leftToRight.begin()->first + line.horizontalAdvance();
        glyphs.push_back({glyph->second, (end - glyph->first) / Em});
    }
    return glyphs;
}

QImage Stamp(const QPainterPath& outline, qreal shift, const Pen& pen) {
    const qreal scale = pen.PixelSize / Em;
    // Half the stroke lies outside the outline, and one more pixel leaves room for smooth edges: a
    // stroke of 0.1 at 40 pixels needs 3.
    const qreal margin = pen.Stroke * pen.PixelSize / 2 + 1;
    const QTransform place = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(shift, 0);
    const QRect box = place.mapRect(outline.boundingRect()).adjusted(-margin, -margin, margin, margin).toAlignedRect();

    QBrush brush(pen.Bottom);
    if (pen.Top != pen.Bottom) {
        // In the outline's coordinates, with negative heights above the baseline, so that the
        // colours meet a letter at the same place at every size.
        QLinearGradient gradient(0, -0.65 * Em, 0, -0.1 * Em);
        gradient.setStops({{0, pen.Top}, {1, pen.Bottom}});
        brush = gradient;
    }
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Remembers where the image lies relative to the glyph's start, for Draw to add back.
    image.setOffset(box.topLeft());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(place * QTransform::fromTranslate(-box.x(), -box.y()));
    painter.fillPath(outline, brush);
    painter.fillPath(QPainterPathStroker(QPen(brush, pen.Stroke * Em, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin))
                         .createStroke(outline),
                     brush);
    return image;
}

} // namespace

std::vector<Glyph> Shape(const QString& word) {
    static QHash<QString, std::vector<Glyph>> words;
    if (const auto known = words.constFind(word); known != words.cend()) {
        return *known;
    }
    if (words.size() >= CachedWords) {
        // Earlier results stay valid because callers receive copies.
        words.clear();
    }
    return *words.insert(word, ShapeAnew(word));
}

void Draw(QPainter& painter, const QPainterPath& outline, QPointF at, const Pen& pen) {
    static QCache<QByteArray, QImage> stamps(CachedBytes);
    // Positions snap to thirds of a pixel across and to whole pixels down. An x of 10.4 becomes
    // 10.333, which is step 1 from pixel 10.
    const qreal x = std::round(at.x() * SubpixelSteps) / SubpixelSteps;
    const int step = qRound((x - std::floor(x)) * SubpixelSteps);
    // The address stands for the shape, so an outline must stay in place and unchanged while the
    // cache lives, as those from Shape do.
    const RasterKey key(reinterpret_cast<quintptr>(&outline), step, pen.PixelSize, pen.Stroke, pen.Top, pen.Bottom);

    const QImage* known = stamps.object(key.Bytes());
    const QImage stamp = known ? *known : Stamp(outline, step / SubpixelSteps, pen);
    if (!known) {
        // The cache owns the inserted image and may delete it at once if it is too large, so
        // drawing uses the separate copy.
        stamps.insert(key.Bytes(), std::make_unique<QImage>(stamp).release(), stamp.sizeInBytes());
    }
    painter.drawImage(QPoint(qFloor(x), qRound(at.y())) + stamp.offset(), stamp);
}

} // namespace Trelk::Typeface
