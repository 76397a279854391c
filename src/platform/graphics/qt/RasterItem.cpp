#include "platform/graphics/qt/RasterItem.h"

#include "platform/graphics/qt/Graphics.h"

#include <QSGImageNode>
#include <QSGOpacityNode>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <mutex>
#include <ranges>
#include <span>

namespace Trelk {
namespace {

long long looksOver = 0;

/// After this many frames without moving, an item is painted at its exact scale and put on whole pixels.
constexpr int FramesToSettle = 3;
/// A holder is let slide without a look over what it holds only when it holds at least this many drawings, as a bank
/// of clouds does; a figure of a few drawings is looked over in each frame, so that it comes to rest as it always has.
constexpr int ManyDrawings = 8;
/// A moving item is painted again only when it has outgrown its pixels by this much.
constexpr qreal LargestStretch = 1.35;
constexpr qreal ViewMargin = 160;
constexpr qreal LargestSide = 4096;
/// Pixels of what was shown a moment ago: a zoom back, a list drawn again. What is on the screen keeps its own texture.
constexpr qsizetype CachedBytes = 4 << 20;

qreal ScaleOf(const QTransform& transform) {
    return std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
}

/// The smallest rectangle that holds every pixel that is not wholly clear.
QRect PaintedPixels(const QImage& image) {
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        const auto first = std::ranges::find_if(row, [](QRgb pixel) { return pixel != 0; });
        if (first == row.end()) {
            continue;
        }
        const auto last = std::ranges::find_if(row | std::views::reverse, [](QRgb pixel) { return pixel != 0; });
        const int left = static_cast<int>(first - row.begin());
        const int right = static_cast<int>(row.rend() - last) - 1;
        painted |= QRect(left, y, right - left + 1, 1);
    }
    return painted;
}

/// A drawing without the clear rows and columns around it, which would only be blended to no effect. One clear pixel
/// stays on each side, so that filtering at the edges still meets clear pixels; the offset says where the rest begins.
QImage WithoutClearEdges(const QImage& image) {
    const QRect kept = PaintedPixels(image).adjusted(-1, -1, 1, 1).intersected(image.rect());
    if (kept.isEmpty() || kept == image.rect()) {
        return image;
    }
    QImage cropped = image.copy(kept);
    cropped.setOffset(kept.topLeft());
    return cropped;
}

/// Where drawings meet, their smoothed edges let a trace of what lies behind show through: a pixel covered this much
/// counts as covered.
constexpr int OpaqueEnough = 250;

bool IsOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        if (!std::ranges::all_of(row, [](QRgb pixel) { return qAlpha(pixel) >= OpaqueEnough; })) {
            return false;
        }
    }
    return true;
}

/// A texture, and where its pixels begin among those that were painted.
struct Shown {
    std::shared_ptr<QSGTexture> Texture;
    QPoint Offset;
};

/// Recent pixels, and the textures that items show now. Textures belong to the thread that renders.
class Textures {
public:
    static Textures& Shared() {
        static Textures textures;
        return textures;
    }

    Shown Get(QQuickWindow& window, const QByteArray& key, const std::function<QImage()>& paint) {
        const std::scoped_lock lock(_mutex);
        Entry& entry = _shown[{&window, key}];
        if (auto texture = entry.Texture.lock()) {
            return {std::move(texture), entry.Offset};
        }
        const QImage image = Pixels(key, paint);
        const std::shared_ptr<QSGTexture> texture(
            window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        entry = {texture, image.offset()};
        if (_shown.size() > _sweepAt) {
            std::erase_if(_shown, [](const auto& shown) { return shown.second.Texture.expired(); });
            _sweepAt = _shown.size() * 2 + 64;
        }
        return {texture, image.offset()};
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
    struct Entry {
        std::weak_ptr<QSGTexture> Texture;
        QPoint Offset;
    };

    std::map<std::pair<QQuickWindow*, QByteArray>, Entry> _shown;
    std::size_t _sweepAt = 0;
};

/// Where the items of one frame are on the screen. Many items share their ancestors, so each ancestor's place is worked
/// out once a frame rather than once for every item below it.
class ScreenPlaces {
public:
    explicit ScreenPlaces(qreal density) : _density(QTransform::fromScale(density, density)) {}

    QTransform Of(const QQuickItem& item) {
        QTransform transform = item.parentItem() ? WindowPlaceOf(*item.parentItem()) : QTransform();
        QQuickItemPrivate::get(&item)->itemToParentTransform(transform);
        return transform * _density;
    }

private:
    /// The same product as QQuickItem::itemTransform, in the same order, so that the figures agree to the last bit.
    QTransform WindowPlaceOf(const QQuickItem& item) {
        if (const auto known = _places.constFind(&item); known != _places.cend()) {
            return *known;
        }
        QTransform transform = item.parentItem() ? WindowPlaceOf(*item.parentItem()) : QTransform();
        QQuickItemPrivate::get(&item)->itemToParentTransform(transform);
        _places.insert(&item, transform);
        return transform;
    }

    QTransform _density;
    QHash<const QQuickItem*, QTransform> _places;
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

/// Qt tells an item nothing when an ancestor moves or scales. Before each frame, the window's watcher looks over the
/// items below whatever moved since the last frame, those that have just been shown and those that have yet to come to
/// rest; an item that stands still in a still part of the scene is not visited.
///
/// What only slides, as a bank of clouds that sways, carries its drawings along unchanged: they keep their pixels and
/// their scale, and none of them can come into view before the slide has covered the distance to the nearest one that
/// is out of it. Such a holder is looked at alone while it slides, and what it holds once it stops or goes further.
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

    /// Shown items, from now on looked over until they come to rest.
    void Show(RasterItem* item) {
        _shown.insert(item, item);
        _toReview.insert(item);
    }

    void Forget(RasterItem* item) {
        _shown.remove(item);
        _toReview.remove(item);
    }

private:
    /// What moves an item and all that it holds on the screen.
    static constexpr quint32 Moves = QQuickItemPrivate::TransformOrigin | QQuickItemPrivate::Transform |
                                     QQuickItemPrivate::BasicTransform | QQuickItemPrivate::Position |
                                     QQuickItemPrivate::Size | QQuickItemPrivate::ParentChanged |
                                     QQuickItemPrivate::Window;

    /// A holder that slides, and where it was when what it holds was last looked over.
    struct Slide {
        QPointer<QQuickItem> Holder;
        QTransform From;
        /// How far it may slide from there, across or up, before a drawing that it holds could come into view.
        qreal Slack = 0;
        bool Moved = false;
    };

    void Review(QQuickWindow& window) {
        ScreenPlaces places(window.effectiveDevicePixelRatio());
        std::vector<const QQuickItem*> sliding;
        CollectMoved(window, places, sliding);
        bool settling = false;
        for (auto item = _toReview.begin(); item != _toReview.end();) {
            ++looksOver;
            if ((*item)->Review(places.Of(**item))) {
                settling = true;
                ++item;
            } else {
                // At rest, or out of view: it is looked at again when something above it moves.
                item = _toReview.erase(item);
            }
        }
        for (const QQuickItem* holder : sliding) {
            Hold(*holder, places);
        }
        if (settling) {
            QMetaObject::invokeMethod(&window, &QQuickWindow::update, Qt::QueuedConnection);
        }
    }

    /// The scene graph has yet to take in this frame's changes, so the window still lists every item that changed.
    void CollectMoved(QQuickWindow& window, ScreenPlaces& places, std::vector<const QQuickItem*>& sliding) {
        QSet<const QQuickItem*> moved;
        for (QQuickItem* item = QQuickWindowPrivate::get(&window)->dirtyItemList; item;
             item = QQuickItemPrivate::get(item)->nextDirtyItem) {
            if (QQuickItemPrivate::get(item)->dirtyAttributes & Moves) {
                moved.insert(item);
            }
        }
        for (Slide& slide : _slides) {
            slide.Moved = false;
        }
        // Each moved item under the highest moved item above it, or under none.
        QHash<const QQuickItem*, const QQuickItem*> highest;
        for (const QQuickItem* item : std::as_const(moved)) {
            const QQuickItem* top = nullptr;
            for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
                if (moved.contains(above)) {
                    top = above;
                }
            }
            highest.insert(item, top);
        }
        QSet<const QQuickItem*> stillSliding;
        for (const auto [item, top] : highest.asKeyValueRange()) {
            if (top) {
                continue;
            }
            if (SlidesOn(*item, places)) {
                stillSliding.insert(item);
                continue;
            }
            CollectShown(*item);
            if ((QQuickItemPrivate::get(item)->dirtyAttributes & Moves) == QQuickItemPrivate::Position) {
                sliding.push_back(item);
            }
        }
        // What moves of itself under a sliding holder is looked over on its own.
        for (const auto [item, top] : highest.asKeyValueRange()) {
            if (top && stillSliding.contains(top)) {
                CollectShown(*item);
            }
        }
        // A holder that has stopped is looked over with all that it holds, which then comes to rest.
        std::vector<QPointer<QQuickItem>> stopped;
        for (auto slide = _slides.begin(); slide != _slides.end();) {
            if (slide->Moved) {
                ++slide;
            } else {
                stopped.push_back(slide->Holder);
                slide = _slides.erase(slide);
            }
        }
        for (const QPointer<QQuickItem>& holder : stopped) {
            if (holder) {
                CollectShown(*holder);
            }
        }
    }

    /// Whether the holder has only slid this frame, and so little that nothing it holds needs a look.
    bool SlidesOn(const QQuickItem& holder, ScreenPlaces& places) {
        const auto slide = _slides.find(&holder);
        if (slide == _slides.end() || slide->Holder != &holder ||
            (QQuickItemPrivate::get(&holder)->dirtyAttributes & Moves) != QQuickItemPrivate::Position) {
            return false;
        }
        const QTransform now = places.Of(holder);
        const QTransform& from = slide->From;
        const bool turnedOrScaled = now.m11() != from.m11() || now.m12() != from.m12() || now.m13() != from.m13() ||
                                    now.m21() != from.m21() || now.m22() != from.m22() || now.m23() != from.m23() ||
                                    now.m33() != from.m33();
        if (turnedOrScaled ||
            std::max(std::abs(now.dx() - from.dx()), std::abs(now.dy() - from.dy())) >= slide->Slack) {
            return false;
        }
        slide->Moved = true;
        return true;
    }

    /// After a look over what a sliding holder holds: what is in view stops being looked over while the holder only
    /// slides, and the nearest drawing out of view sets how far it may slide.
    void Hold(const QQuickItem& holder, ScreenPlaces& places) {
        Slide slide{const_cast<QQuickItem*>(&holder), places.Of(holder), std::numeric_limits<qreal>::infinity(), true};
        std::vector<RasterItem*> inView;
        int held = 0;
        const std::function<void(const QQuickItem&)> measure = [&](const QQuickItem& item) {
            if (!item.isVisible()) {
                return;
            }
            if (const auto shown = _shown.constFind(&item); shown != _shown.cend()) {
                ++held;
                if (const qreal distance = (*shown)->DistanceFromView(places.Of(item)); distance > 0) {
                    slide.Slack = std::min(slide.Slack, distance);
                } else {
                    inView.push_back(*shown);
                }
            }
            for (const QQuickItem* child : QQuickItemPrivate::get(&item)->childItems) {
                measure(*child);
            }
        };
        measure(holder);
        if (held < ManyDrawings) {
            return;
        }
        for (RasterItem* item : inView) {
            _toReview.remove(item);
        }
        _slides.insert(&holder, slide);
    }

    /// The shown items in a tree; a hidden item hides all that it holds.
    void CollectShown(const QQuickItem& item) {
        if (!item.isVisible()) {
            return;
        }
        if (const auto shown = _shown.constFind(&item); shown != _shown.cend()) {
            _toReview.insert(*shown);
        }
        // What a sliding holder holds is being looked over now: it is measured again if it slides on.
        _slides.remove(&item);
        for (const QQuickItem* child : QQuickItemPrivate::get(&item)->childItems) {
            CollectShown(*child);
        }
    }

    /// Found by the item that they are, as a tree is walked.
    QHash<const QQuickItem*, RasterItem*> _shown;
    QSet<RasterItem*> _toReview;
    QHash<const QQuickItem*, Slide> _slides;
};

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

RasterItem::~RasterItem() {
    if (_watcher) {
        _watcher->Forget(this);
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
            _watcher->Forget(this);
        }
        _watcher = data.window ? Watcher::Of(*data.window) : nullptr;
        FollowVisibility();
    } else if (change == ItemVisibleHasChanged) {
        FollowVisibility();
        update();
    } else if (change == ItemDevicePixelRatioHasChanged) {
        // Every item moves on the screen then, though none moved in the window.
        FollowVisibility();
    }
}

void RasterItem::FollowVisibility() {
    if (!_watcher) {
        return;
    }
    if (isVisible()) {
        _watcher->Show(this);
    } else {
        _watcher->Forget(this);
    }
}

QTransform RasterItem::ToScreen() const {
    const qreal density = window()->effectiveDevicePixelRatio();
    return itemTransform(nullptr, nullptr) * QTransform::fromScale(density, density);
}

bool RasterItem::IsInView(const QTransform& toScreen) const {
    return DistanceFromView(toScreen) == 0;
}

qreal RasterItem::DistanceFromView(const QTransform& toScreen) const {
    const QMarginsF margins(ViewMargin, ViewMargin, ViewMargin, ViewMargin);
    const QRectF screen(QPointF(), QSizeF(window()->size()) * window()->effectiveDevicePixelRatio());
    const QRectF area = toScreen.mapRect(boundingRect()).marginsAdded(margins);
    if (area.intersects(screen)) {
        return 0;
    }
    // To meet the screen, the area has to come at least this far across and this far up: less than the larger, it is
    // out.
    const qreal across = std::max({area.left() - screen.right(), screen.left() - area.right(), qreal{0}});
    const qreal up = std::max({area.top() - screen.bottom(), screen.top() - area.bottom(), qreal{0}});
    return std::max(across, up);
}

long long DrawingsLookedOver() {
    return looksOver;
}

qreal RasterItem::WindowScale() const {
    const QQuickItem* top = this;
    while (top->parentItem() && top->parentItem() != window()->contentItem()) {
        top = top->parentItem();
    }
    return ScaleOf(top->itemTransform(nullptr, nullptr)) * window()->effectiveDevicePixelRatio();
}

bool RasterItem::Review(const QTransform& toScreen) {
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
    const Shown shown = Textures::Shared().Get(*window(), metaObject()->className() + key.Bytes(), [&] {
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(-pixels.topLeft());
            painter.scale(scale, scale);
            Paint(painter);
        }
        if (IsBackdrop() && IsOpaque(image)) {
            // Without an alpha channel, the scene graph draws it among the opaque items. The colours are taken apart
            // from their coverage first, so that a seam is not darkened.
            return image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
        }
        return WithoutClearEdges(image);
    });
    const QSize size = shown.Texture->textureSize();
    node.Image->setTexture(shown.Texture.get());
    node.Image->setSourceRect(QRectF(QPointF(), size));
    node.Texture = shown.Texture;
    node.Area = QRectF(QPointF(pixels.topLeft() + shown.Offset) / scale, QSizeF(size) / scale);
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    std::unique_ptr<Node> node(static_cast<Node*>(old));
    const QTransform toScreen = ToScreen();
    if (!isVisible()) {
        // What is hidden gives its texture back; it is painted again, or found among recent pixels, when it shows.
        _stale = true;
        return nullptr;
    }
    if (!IsInView(toScreen)) {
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
    // A backdrop that has to be painted anyway is painted at once at the scale it is shown at.
    const bool paintedAnyway = IsBackdrop() && (_scale == 0 || _stale);
    if (_framesAtRest == FramesToSettle || (_scale > 0 && actual > _scale * LargestStretch) || paintedAnyway) {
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
    const bool pixelForPixel = scale == actual && toScreen.type() <= QTransform::TxScale && toScreen.isInvertible();
    if (pixelForPixel) {
        area.moveTopLeft(toScreen.inverted().map(QPointF(toScreen.map(area.topLeft()).toPoint())));
    }
    // Pixel for pixel, a backdrop's nearest texel is what smoothing would give, at less cost.
    node->Image->setFiltering(IsBackdrop() && pixelForPixel ? QSGTexture::Nearest : QSGTexture::Linear);
    node->Image->setRect(area);
    node->setOpacity(Alpha());
    return node.release();
}

} // namespace Trelk
