#pragma once

#include <QColor>
#include <QQuickItem>

class QPainter;

/// A template property kept in `_name`, with a signal of its own; `react` runs when it changes.
#define RASTER_PROPERTY(Type, name, initial, react)                                                                    \
    Q_PROPERTY(Type name MEMBER _##name WRITE name##Set NOTIFY name##Changed)                                          \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
private:                                                                                                               \
    void name##Set(const Type& value) {                                                                                \
        if (_##name != value) {                                                                                        \
            _##name = value;                                                                                           \
            react();                                                                                                   \
            Q_EMIT name##Changed();                                                                                    \
        }                                                                                                              \
    }                                                                                                                  \
    Type _##name = initial;

namespace Trelk {

/// The colour of text and outlines, unless a template names another.
inline constexpr QColor Ink(0x3A, 0x26, 0x50);

/// Everything that decides an item's pixels. Items with equal keys share one texture.
class RasterKey {
public:
    template <class... Values>
    explicit RasterKey(const Values&... values) {
        (Add(values), ...);
    }

    template <class Value>
        requires std::is_arithmetic_v<Value> || std::is_enum_v<Value>
    void Add(Value value) {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Add(const QColor& color) { Add(color.isValid() ? quint64{color.rgba()} : ~quint64{}); }
    void Add(const QString& text) { _bytes.append(text.toUtf8()).append('\0'); }

    const QByteArray& Bytes() const { return _bytes; }

private:
    QByteArray _bytes;
};

/// An item that is painted once, at the size it has on the screen, and only when it comes into view.
class RasterItem : public QQuickItem {
    Q_OBJECT

public:
    explicit RasterItem(QQuickItem* parent);
    ~RasterItem() override;

protected:
    /// Asks for new pixels.
    void Invalidate();

    /// What Paint covers, in the item's coordinates; empty when there is nothing to show.
    virtual QRectF PaintedArea() = 0;
    virtual RasterKey Key() = 0;
    virtual void Paint(QPainter& painter) = 0;

    /// Applied to the finished pixels, so that a fade paints nothing.
    virtual qreal Alpha() const { return 1; }

    /// A backdrop lies flat under what stands on it and never grows into view: it is painted at once at the scale it is
    /// shown at; where it covers all of itself it is drawn as opaque, without blending, and drawn pixel for pixel it
    /// is sampled without smoothing. Both spare a renderer that shades every pixel on the processor.
    virtual bool IsBackdrop() const { return false; }

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& current, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    class Node;
    class Watcher;

    /// Runs before each drawn frame while the item is shown, with its place on the screen; true while the item has yet
    /// to come to rest.
    bool Review(const QTransform& toScreen);
    /// Lets the window's watcher look over the item while it is shown, and only then.
    void FollowVisibility();
    QTransform ToScreen() const;
    bool IsInView(const QTransform& toScreen) const;
    /// 0 in view; else how far the item has to come, across or up, before it can be.
    qreal DistanceFromView(const QTransform& toScreen) const;
    qreal WindowScale() const;
    void Rasterise(Node& node, qreal scale);

    QPointer<Watcher> _watcher;
    bool _stale = true;
    /// The scale of the present pixels; 0 before the first.
    qreal _scale = 0;
    QTransform _lastSeen;
    int _framesAtRest = 0;
};

} // namespace Trelk
