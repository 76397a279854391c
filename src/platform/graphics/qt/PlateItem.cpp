/*
 * Paints a panel in layers from the bottom up: shadow, outline, lip, face and gloss. Shape builds
 * the path for the first four, varying only the inset and how far the lower edge is raised, so
 * that the layers fit into each other. All measures start from PaintedSize and not from the item's
 * own size, so that the same key stands for the same pixels.
 */
#include "platform/graphics/qt/PlateItem.h"

#include <QPainterPath>

namespace Trelk {
namespace {

constexpr QColor Light(0xFF, 0xFB, 0xE0);
constexpr QColor Shadow(0x4A, 0x3A, 0x78, 56);
constexpr QColor Gloss(255, 255, 255, 150);
constexpr qreal MajorShare = 0.46;
constexpr qreal MinorShare = 0.2;
constexpr qreal ScallopDepth = 0.36;

// An amount of 0 keeps the colour and 1 gives Light; the alpha stays as it was.
QColor Lit(const QColor& color, qreal amount) {
    const auto blend = [&](float from, float to) { return std::lerp(from, to, static_cast<float>(amount)); };
    return QColor::fromRgbF(blend(color.redF(), Light.redF()), blend(color.greenF(), Light.greenF()),
                            blend(color.blueF(), Light.blueF()), color.alphaF());
}

QColor Shaded(const QColor& color) {
    return QColor::fromRgbF(color.redF() * 0.76f, color.greenF() * 0.68f, color.blueF() * 0.8f, color.alphaF());
}

// Qt counts angles counter-clockwise from three o'clock, so -90 turns clockwise. arcTo first draws
// a line to the start of the arc, which is how the straight edges between corners arise. With no
// radius the centre is the corner itself.
void AddCorner(QPainterPath& path, QPointF centre, qreal radius, qreal fromAngle) {
    const QRectF circle(centre - QPointF(radius, radius), QSizeF(radius, radius) * 2);
    if (radius > 0) {
        path.arcTo(circle, fromAngle, -90);
    } else {
        path.lineTo(centre);
    }
}

void AddScallops(QPainterPath& path, const QRectF& box, qreal wanted) {
    // Fits a whole number of scallops: a width of 100 with 24 wanted gives four of 25. The wanted
    // width must be above 0.
    const int count = std::max(1, qRound(box.width() / wanted));
    const qreal width = box.width() / count;
    const qreal depth = wanted * ScallopDepth;
    // From right to left, the way the path runs along the lower edge; each arc is the lower half
    // of an ellipse.
    for (int i = 1; i <= count; ++i) {
        path.arcTo(QRectF(box.right() - i * width, box.bottom() - 2 * depth, width, 2 * depth), 0, -180);
    }
}

} // namespace

PlateItem::PlateItem(QQuickItem* parent) : RasterItem(parent) {}

/// In half pixels, so that a growing bar meets sizes that were painted before.
QSizeF PlateItem::PaintedSize() const {
    // A width of 40.3 is doubled to 80.6, rounded to 81 and painted as 40.5.
    return QSizeF((size() * 2).toSize()) / 2;
}

QRectF PlateItem::PaintedArea() {
    const QSizeF painted = PaintedSize();
    // The room below also holds the tail and the shadow, which reach past the plate.
    return painted.isEmpty() ? QRectF() : QRectF({}, painted).adjusted(-1, -1, 1, 1 + _tail + _shadow);
}

RasterKey PlateItem::Key() {
    return RasterKey(PaintedSize().width(), PaintedSize().height(), _color, _shine, _topColor, MajorRadius(),
                     MinorRadius(), _round, _outline, _outlineColor, _lip, _lipColor, _gloss, _scallops, _tail,
                     _shadow);
}

qreal PlateItem::MajorRadius() const {
    const qreal side = std::min(PaintedSize().width(), PaintedSize().height());
    // A negative radius stands for a share of the shorter side: 100 x 40 gives 18.4. Half of that
    // side is the most, which a round plate takes, here 20.
    return std::min(_round ? side : _radius < 0 ? side * MajorShare : _radius, side / 2);
}

qreal PlateItem::MinorRadius() const {
    if (_round) {
        return MajorRadius();
    }
    // Keeps the proportion of the two shares, so a major radius of 18.4 gives 8; a radius that is
    // set never exceeds the major one.
    return _minorRadius < 0 ? MajorRadius() * MinorShare / MajorShare : std::min(_minorRadius, MajorRadius());
}

QPainterPath PlateItem::Shape(qreal inset, qreal raise) const {
    const QRectF box = QRectF({}, PaintedSize()).adjusted(inset, inset, -inset, -inset - raise);
    const qreal largest = std::min(box.width(), box.height()) / 2;
    QPainterPath path;
    if (largest <= 0) {
        return path;
    }
    // Radii shrink with the inset, so that the outline is as thick around the corners as along the
    // edges.
    const qreal major = std::clamp(MajorRadius() - inset, 0.0, largest);
    const qreal minor = std::clamp(MinorRadius() - inset, 0.0, largest);

    path.moveTo(box.left(), box.top() + major);
    AddCorner(path, box.topLeft() + QPointF(major, major), major, 180);
    AddCorner(path, box.topRight() + QPointF(-minor, minor), minor, 90);
    // Scallops take the place of both lower corners and of the tail.
    if (_scallops > 0) {
        AddScallops(path, box, _scallops);
    } else {
        AddCorner(path, box.bottomRight() - QPointF(major, major), major, 0);
        // The tail shortens with the inset, which leaves an outline around it: a tail of 10 at an
        // inset of 2 becomes 9.2.
        if (const qreal tail = _tail - inset * 0.4; _tail > 0) {
            path.lineTo(box.center().x() + tail, box.bottom());
            path.lineTo(box.center().x(), box.bottom() + tail);
            path.lineTo(box.center().x() - tail, box.bottom());
        }
        AddCorner(path, box.bottomLeft() + QPointF(minor, -minor), minor, 270);
    }
    path.closeSubpath();
    return path;
}

void PlateItem::PaintGloss(QPainter& painter) const {
    const QSizeF painted = PaintedSize();
    // A height of 40 gives a thickness of 2; below 30 it stays at 1.5 and above 60 at 3.
    const qreal thickness = std::clamp(painted.height() * 0.05, 1.5, 3.0);
    const qreal inset = _outline + thickness * 1.4;
    const qreal radius = std::max(MajorRadius() - inset, 1.0);
    const QRectF circle(inset, inset, radius * 2, radius * 2);

    QPainterPath streak;
    if (_round && painted.width() > painted.height() * 1.2) {
        streak.moveTo(MajorRadius() * 0.9, inset);
        streak.lineTo(painted.width() - MajorRadius() * 0.9, inset);
    } else {
        streak.arcMoveTo(circle, 168);
        // Runs clockwise from the left side. The sweep of 78 degrees ends at the very top, at 90,
        // where the line along the upper edge goes on, at most to the middle.
        streak.arcTo(circle, 168, _round ? -56 : -78);
        if (!_round) {
            streak.lineTo(std::min(circle.center().x() + painted.height() * 0.16, painted.width() / 2), inset);
        }
    }
    painter.strokePath(streak, QPen(Gloss, thickness, Qt::SolidLine, Qt::RoundCap));
}

void PlateItem::Paint(QPainter& painter) {
    if (_shadow > 0) {
        painter.fillPath(Shape(0, 0).translated(0, _shadow), Shadow);
    }
    // An opaque face lies on a solid outline, which leaves no gap between the two.
    if (_outline > 0) {
        QPainterPath edge = Shape(0, 0);
        if (_color.alpha() < 255) {
            // The path fills by the odd-even rule, so the inner shape cuts a hole and the outline
            // does not show through a translucent face.
            edge.addPath(Shape(_outline, 0));
        }
        painter.fillPath(edge, _outlineColor);
    }
    if (_lip > 0) {
        // Fills the full inner shape; the face painted over it ends _lip higher and leaves a strip
        // at the bottom.
        painter.fillPath(Shape(_outline, 0), _lipColor.isValid() ? _lipColor : Shaded(_color));
    }

    QBrush face(_color);
    if (_topColor.isValid() || _shine > 0) {
        QLinearGradient gradient(0, 0, 0, PaintedSize().height() - _lip);
        gradient.setColorAt(0, _topColor.isValid() ? _topColor : Lit(_color, _shine));
        // The plain colour is reached at 80 percent of the height and holds from there down.
        gradient.setColorAt(0.8, _color);
        face = gradient;
    }
    painter.fillPath(Shape(_outline, _lip), face);
    if (_gloss) {
        PaintGloss(painter);
    }
}

} // namespace Trelk
