#include "platform/graphics/qt/RasterItem.h"

#include <QSGImageNode>
#include <QSGOpacityNode>

#include <mutex>

namespace Trelk {
namespace {

/// After this many frames without moving, an item is painted at its exact scale and put on whole pixels.
constexpr int FramesToSettle = 3;
/// A moving item is painted again only when it has outgrown its pixels by this much.
constexpr qreal LargestStretch = 1.35;
constexpr qreal ViewMargin = 160;
constexpr qreal LargestSide = 4096;
constexpr qsizetype CachedBytes = 32 << 20;

qreal ScaleOf(const QTransform& transform) {
    return std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
}

/// Recent pixels, and the textures that items show now. Textures belong to the thread that renders.
class Textures {
public:
    static Textures& Shared() {
        static Textures textures;
        return textures;
    }

    std::shared_ptr<QSGTexture> Get(QQuickWindow& window, const QByteArray& key, const std::function<QImage()>& paint) {
        const std::scoped_lock lock(_mutex);
        std::weak_ptr<QSGTexture>& shown = _shown[{&window, key}];
        if (auto texture = shown.lock()) {
            return texture;
        }
        const std::shared_ptr<QSGTexture> texture(
            window.createTextureFromImage(Pixels(key, paint), QQuickWindow::TextureCanUseAtlas));
        shown = texture;
        if (_shown.size() > _sweepAt) {
            std::erase_if(_shown, [](const auto& entry) { return entry.second.expired(); });
            _sweepAt = _shown.size() * 2 + 64;
        }
        return texture;
    }

private:
    QImage Pixels(const QByteArray& key, const std::function<QImage()>& paint) {
        if (const QImage* known = _recent.object(key)) {
            return *known;
        }
        const QImage image = paint();
        _recent.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
        return image;
    }

    std::mutex _mutex;
    QCache<QByteArray, QImage> _recent{CachedBytes};
    std::map<std::pair<QQuickWindow*, QByteArray>, std::weak_ptr<QSGTexture>> _shown;
    std::size_t _sweepAt = 0;
};

} // namespace

class RasterItem::Node : public QSGOpacityNode {
public:
    explicit Node(QQuickWindow& window) : Image(window.createImageNode()) {
        Image->setFiltering(QSGTexture::Linear);
        appendChildNode(Image);
    }

    QSGImageNode* Image;
    std::shared_ptr<QSGTexture> Texture;
    QRectF Area;
};

/// Qt tells an item nothing when an ancestor moves or scales, so a window's items are looked over before each frame.
class RasterItem::Watcher : public QObject {
public:
    static Watcher* Of(QQuickWindow& window) {
        const auto name = QStringLiteral("RasterWatcher");
        if (auto* known = window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) {
            return static_cast<Watcher*>(known);
        }
        auto watcher = std::make_unique<Watcher>();
        watcher->setObjectName(name);
        watcher->setParent(&window);
        connect(&window, &QQuickWindow::afterAnimating, watcher.get(),
                [&window, self = watcher.get()] { self->Review(window); });
        return watcher.release();
    }

    QSet<RasterItem*> Items;

private:
    void Review(QQuickWindow& window) const {
        bool settling = false;
        for (RasterItem* item : Items) {
            settling |= item->isVisible() && item->Review();
        }
        if (settling) {
            QMetaObject::invokeMethod(&window, &QQuickWindow::update, Qt::QueuedConnection);
        }
    }
};

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

RasterItem::~RasterItem() {
    if (_watcher) {
        _watcher->Items.remove(this);
    }
}

void RasterItem::Invalidate() {
    _stale = true;
    update();
}

void RasterItem::geometryChange(const QRectF& current, const QRectF& previous) {
    QQuickItem::geometryChange(current, previous);
    if (current.size() != previous.size()) {
        Invalidate();
    }
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        if (_watcher) {
            _watcher->Items.remove(this);
        }
        _watcher = data.window ? Watcher::Of(*data.window) : nullptr;
        if (_watcher) {
            _watcher->Items.insert(this);
        }
    } else if (change == ItemVisibleHasChanged && data.boolValue) {
        update();
    }
}

QTransform RasterItem::ToScreen() const {
    const qreal density = window()->effectiveDevicePixelRatio();
    return itemTransform(nullptr, nullptr) * QTransform::fromScale(density, density);
}

bool RasterItem::IsInView(const QTransform& toScreen) const {
    const QMarginsF margins(ViewMargin, ViewMargin, ViewMargin, ViewMargin);
    const QRectF screen(QPointF(), QSizeF(window()->size()) * window()->effectiveDevicePixelRatio());
    return toScreen.mapRect(boundingRect()).marginsAdded(margins).intersects(screen);
}

qreal RasterItem::WindowScale() const {
    const QQuickItem* top = this;
    while (top->parentItem() && top->parentItem() != window()->contentItem()) {
        top = top->parentItem();
    }
    return ScaleOf(top->itemTransform(nullptr, nullptr)) * window()->effectiveDevicePixelRatio();
}

bool RasterItem::Review() {
    const QTransform toScreen = ToScreen();
    if (!IsInView(toScreen)) {
        return false;
    }
    const bool wasSettled = _framesAtRest == FramesToSettle;
    _framesAtRest = toScreen == _lastSeen ? std::min(_framesAtRest + 1, FramesToSettle) : 0;
    _lastSeen = toScreen;

    const bool settled = _framesAtRest == FramesToSettle;
    if (_stale || (settled && !wasSettled) || (_scale > 0 && ScaleOf(toScreen) > _scale * LargestStretch)) {
        update();
    }
    return !settled;
}

void RasterItem::Rasterise(Node& node, qreal scale) {
    const QRectF area = PaintedArea();
    scale = std::min(scale, LargestSide / std::max(area.width(), area.height()));
    const QRect pixels = QTransform::fromScale(scale, scale).mapRect(area).toAlignedRect();

    RasterKey key = Key();
    key.Add(scale);
    const auto texture = Textures::Shared().Get(*window(), metaObject()->className() + key.Bytes(), [&] {
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-pixels.topLeft());
        painter.scale(scale, scale);
        Paint(painter);
        return image;
    });
    node.Image->setTexture(texture.get());
    node.Image->setSourceRect(QRectF(QPointF(), pixels.size()));
    node.Texture = texture;
    node.Area = QRectF(QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale);
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    std::unique_ptr<Node> node(static_cast<Node*>(old));
    const QTransform toScreen = ToScreen();
    if (!isVisible() || !IsInView(toScreen)) {
        _stale |= !node;
        return node.release();
    }
    if (PaintedArea().isEmpty()) {
        _stale = false;
        _scale = 0;
        return nullptr;
    }

    const qreal actual = std::max(std::round(ScaleOf(toScreen) * 1024) / 1024, 0.05);
    qreal scale = _scale;
    if (_framesAtRest == FramesToSettle || (_scale > 0 && actual > _scale * LargestStretch)) {
        scale = actual;
    } else if (_scale == 0) {
        // What pops in starts small and ends at the scale of the window.
        scale = std::max(actual, std::round(WindowScale() * 1024) / 1024);
    }
    if (!node || _stale || scale != _scale) {
        if (!node) {
            node = std::make_unique<Node>(*window());
        }
        Rasterise(*node, scale);
        _scale = scale;
        _stale = false;
    }

    QRectF area = node->Area;
    if (scale == actual && toScreen.type() <= QTransform::TxScale && toScreen.isInvertible()) {
        area.moveTopLeft(toScreen.inverted().map(QPointF(toScreen.map(area.topLeft()).toPoint())));
    }
    node->Image->setRect(area);
    node->setOpacity(Alpha());
    return node.release();
}

} // namespace Trelk
