/*
 * Lays out styled text and paints it into the item. Reshape builds _block from the text and sets
 * the implicit size; Place fits that block to the item's actual size, keeps the fit in _fitted and
 * returns each cell's position in item units. Links, painted area and painting all go through
 * Place, so they agree on where a cell is. A Placed refers to a cell inside _fitted, so it must
 * not outlive a reset, and _fitted has to be reset whenever the block or the item's size changes.
 */
#include "platform/graphics/qt/LabelItem.h"

#include "platform/graphics/Sprite.h"
#include "platform/graphics/qt/Art.h"
#include "platform/graphics/qt/Typeface.h"

namespace Trelk {
namespace {

// In ems.
constexpr qreal Thickening = 0.026;
constexpr qreal OutlinedThickening = 0.04;
constexpr qreal BoldThickening = 0.03;
constexpr qreal OutlineWidth = 0.25;
constexpr qreal OutlineDrop = 0.06;
constexpr qreal Tracking = 0.01;
constexpr qreal OutlinedTracking = 0.034;

// The room given to Break when nothing limits the length of a line.
constexpr qreal Unlimited = std::numeric_limits<qreal>::infinity();

/// Markup writes alpha last, where Qt expects it first.
QColor ParseColor(const std::string& written) {
    QString text = QString::fromStdString(written);
    // "#11223380" becomes "#80112233"; other forms go to Qt unchanged, and ColorsOf checks whether
    // the result is valid.
    if (text.startsWith('#') && text.size() == 9) {
        text = '#' + text.right(2) + text.mid(1, 6);
    }
    return QColor::fromString(text);
}

std::optional<std::pair<QColor, QColor>> NamedGradient(const std::string& name) {
    // Read once in a run. If the file cannot be opened or parsed, the object is empty and every
    // name gives no gradient.
    static const QJsonObject presets = [] {
        QFile file(Art::Folder() + "/text-gradients.json");
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }();
    const QJsonArray colors = presets[QString::fromStdString(name)].toArray();
    if (colors.size() != 2) {
        return std::nullopt;
    }
    return std::pair(QColor::fromString(colors[0].toString()), QColor::fromString(colors[1].toString()));
}

/// Where content starts in the room that it leaves free.
qreal Aligned(int alignment, qreal room) {
    // Serves both axes, since Qt's horizontal and vertical flags are different bits. A room of 30
    // gives 15 for centred, 30 for right or bottom and 0 otherwise.
    if (alignment & (Qt::AlignHCenter | Qt::AlignVCenter)) {
        return room / 2;
    }
    return alignment & (Qt::AlignRight | Qt::AlignBottom) ? room : 0;
}

void PaintSprite(QPainter& painter, const std::string& name, const QRect& box) {
    const auto lowered = QString::fromStdString(name).toLower().toStdString();
    // "Clay" becomes "icons/clay", while a name with a slash already says its folder.
    const auto source = lowered.find('/') == std::string::npos ? "icons/" + lowered : lowered;
    if (Sprite::Exists(source) && !box.isEmpty()) {
        painter.drawImage(box.topLeft(), Art::Rasterise(Sprite(source), box.size()));
    }
}

} // namespace

LabelItem::LabelItem(QQuickItem* parent) : RasterItem(parent) {}

// Reshape returns early until the component is complete, so the properties set during creation
// cost a single layout, made here.
void LabelItem::componentComplete() {
    RasterItem::componentComplete();
    Reshape();
}

void LabelItem::geometryChange(const QRectF& current, const QRectF& previous) {
    if (current.size() != previous.size()) {
        _fitted.reset();
    }
    RasterItem::geometryChange(current, previous);
    // Only wrapped text changes its height with the width.
    if (_block && _wrap && current.width() != previous.width()) {
        UpdateImplicitHeight();
    }
}

qreal LabelItem::Padding() const {
    // Half of the outline's stroke lies outside the letters: at size 24 that is 24 * 0.25 / 2 = 3
    // on each side.
    return _outlined ? _size * OutlineWidth / 2 : 0;
}

void LabelItem::Reshape() {
    if (!isComponentComplete()) {
        return;
    }
    const std::string text = _text.toStdString();
    _fitted.reset();
    // Without markup the whole text is one plain span, so tags in it appear as written.
    _block.emplace(_markup ? ParseMarkup(text, _size) : std::vector<TextSpan>{{{.Size = _size}, text}},
                   _outlined ? OutlinedTracking : Tracking, _lineHeight);
    setImplicitWidth(text.empty() ? 0 : std::ceil(_block->Break(Unlimited).Size.width() + 2 * Padding()));
    UpdateImplicitHeight();
    Invalidate();
}

void LabelItem::UpdateImplicitHeight() {
    const qreal room = _wrap && width() > 0 ? width() - 2 * Padding() : Unlimited;
    const qreal natural = _block->Break(room).Size.height();
    const qreal line = _size * _lineHeight;
    // At least one line high, even without text. At size 16 and line height 1.25 a line is 20, so
    // a natural height of 100 with at most three lines becomes 60.
    setImplicitHeight(std::ceil(std::max(line, _maximumLines > 0 ? std::min(natural, line * _maximumLines) : natural)));
}

std::vector<LabelItem::Placed> LabelItem::Place() {
    if (!_block || width() <= 0) {
        return {};
    }
    const qreal room = width() - 2 * Padding();
    if (!_fitted) {
        // The smallest scale allowed: size 18 with a minimum of 9 gives 0.5, and a minimum above
        // the size gives 1, which rules out shrinking.
        const qreal smallest = _minimumSize > 0 ? std::min(_minimumSize / _size, 1.0) : 2.0 / 3;
        _fitted = _block->Fit({{room, height()}, _wrap, _maximumLines, smallest});
    }
    // The fit's measures are those of the unshrunk text, so each is multiplied by the scale below.
    const qreal scale = _fitted->Scale;
    const qreal top = Aligned(_verticalAlignment, height() - _fitted->Size.height() * scale);

    std::vector<Placed> placed;
    for (const TextBlock::Line& line : _fitted->Lines) {
        qreal x = Padding() + Aligned(_horizontalAlignment, room - line.Width * scale);
        for (const TextBlock::Cell& cell : line.Cells) {
            const TextStyle& style = cell.Span->Style;
            placed.push_back(
                {cell, {x, top + (line.Baseline - style.Rise) * scale}, style.Size * scale, cell.Advance * scale});
            x += cell.Advance * scale;
        }
    }
    return placed;
}

QString LabelItem::linkAt(qreal x, qreal y) {
    for (const Placed& placed : Place()) {
        // Reaches from 1.1 em above the baseline to 0.4 em below it: at size 20, 22 up and 8 down.
        const QRectF box(placed.At.x(), placed.At.y() - placed.Size * 1.1, placed.Advance, placed.Size * 1.5);
        if (!placed.Cell.Span->Style.Link.empty() && box.contains(x, y)) {
            return QString::fromStdString(placed.Cell.Span->Style.Link);
        }
    }
    return {};
}

QRectF LabelItem::PaintedArea() {
    QRectF area;
    for (const Placed& placed : Place()) {
        const qreal em = placed.Size;
        area |= QRectF(placed.At, QSizeF(placed.Advance, 0)).adjusted(-0.25 * em, -1.15 * em, 0.25 * em, 0.45 * em);
    }
    return area;
}

RasterKey LabelItem::Key() {
    // The label's colour enters without its alpha, which Alpha() reports and the painting does not
    // use, so fading leaves the key alone. A new property that changes the pixels has to be added
    // here.
    return RasterKey(_text, width(), height(), _markup, _size, _minimumSize, _outlined, _wrap, _maximumLines,
                     _lineHeight, _color.rgb(), _topColor, _bottomColor, _outlineColor, _horizontalAlignment,
                     _verticalAlignment);
}

std::pair<QColor, QColor> LabelItem::ColorsOf(const TextStyle& style) const {
    // The span's gradient comes first, then the span's colour, the label's gradient and the
    // label's colour. An unknown gradient name falls through to the next.
    if (const auto gradient = style.Gradient.empty() ? std::nullopt : NamedGradient(style.Gradient)) {
        return *gradient;
    }
    if (const QColor color = style.Color.empty() ? QColor() : ParseColor(style.Color); color.isValid()) {
        // A faded white would vanish on a light panel: without an outline it fades the label's own colour.
        QColor shown = !_outlined && color.alpha() < 255 && color.rgb() == qRgb(255, 255, 255) ? _color : color;
        shown.setAlpha(color.alpha());
        return {shown, shown};
    }
    if (_topColor.alpha() > 0 && _bottomColor.alpha() > 0) {
        return {_topColor, _bottomColor};
    }
    // A colour made from an rgb value is opaque.
    return {_color.rgb(), _color.rgb()};
}

void LabelItem::PaintCell(QPainter& painter, const QTransform& toPixels, const Placed& placed, bool outline) const {
    const TextSpan& span = *placed.Cell.Span;
    const QPointF at = toPixels.map(placed.At);
    // The font size in pixels: 18 units at two pixels each are 36.
    const qreal em = placed.Size * toPixels.m11();
    const auto [top, bottom] = ColorsOf(span.Style);
    if (bottom.alpha() == 0) {
        return;
    }
    // The span's alpha is applied here as opacity, which is why the colours below are passed on
    // without it.
    painter.setOpacity(outline ? 1 : bottom.alphaF());

    if (placed.Cell.What == TextBlock::Cell::Kind::Sprite && !outline) {
        // The square is centred 0.35 em above the baseline, 14 pixels at an em of 40.
        const int side = qRound(em * TextBlock::SpriteSize);
        PaintSprite(painter, span.SpriteName, {qRound(at.x()), qRound(at.y() - em * 0.35 - side / 2.0), side, side});
    }
    if (span.Style.Underline && !outline) {
        painter.fillRect(QRect(qFloor(at.x()), qRound(at.y() + em * 0.12), qCeil(placed.Advance * toPixels.m11()) + 1,
                               qCeil(em * 0.07)),
                         bottom.rgb());
    }
    // Cells without a glyph outline have nothing more to draw.
    if (!placed.Cell.Outline) {
        return;
    }
    if (outline) {
        // The lowered copy comes first and the one in place over it, which thickens the outline
        // below: at an em of 50 by 3 pixels.
        for (const qreal drop : {OutlineDrop * em, 0.0}) {
            Typeface::Draw(painter, *placed.Cell.Outline, at + QPointF(0, drop),
                           {em, OutlineWidth, _outlineColor, _outlineColor});
        }
    } else {
        const qreal stroke = (_outlined ? OutlinedThickening : Thickening) + (span.Style.Bold ? BoldThickening : 0);
        Typeface::Draw(painter, *placed.Cell.Outline, at, {em, stroke, top.rgb(), bottom.rgb()});
    }
}

void LabelItem::Paint(QPainter& painter) {
    const QTransform toPixels = painter.transform();
    // From here on positions are in pixels, mapped by toPixels, so that sprites and underlines can
    // be rounded to whole ones.
    painter.resetTransform();
    const std::vector<Placed> cells = Place();
    // All outlines are painted before the first letter face, or the outline of one letter would
    // cover part of its neighbour.
    for (const bool outline : {true, false}) {
        if (outline && !_outlined) {
            continue;
        }
        for (const Placed& placed : cells) {
            PaintCell(painter, toPixels, placed, outline);
        }
    }
}

} // namespace Trelk
