#include "platform/engine/qt/Undrawn.h"

#include "platform/engine/Drawn.h"

#include <private/qquickitem_p.h>

namespace Trelk {
namespace {

Undrawn* current = nullptr;

} // namespace

Undrawn::Undrawn(QQuickWindow& window) : QObject(&window) {
    current = this;
    // The basic loop synchronises on the main thread, and the threaded one while the main thread waits for it.
    connect(&window, &QQuickWindow::afterSynchronizing, this, [this] { Prune(); }, Qt::DirectConnection);
    connect(this, &QObject::destroyed, [] { current = nullptr; });
}

void Undrawn::Set(QQuickItem& item, bool drawn) {
    QQuickItemPrivate* const state = QQuickItemPrivate::get(&item);
    if (state->culled == !drawn) {
        return;
    }
    state->setCulled(!drawn);
    if (drawn) {
        if (current) {
            current->_items.remove(&item);
        }
        // The parent's list of nodes is made again at the next synchronisation, with this one in its place.
        if (QQuickItem* parent = item.parentItem()) {
            QQuickItemPrivate::get(parent)->dirty(QQuickItemPrivate::ChildrenChanged);
        }
    } else if (current) {
        current->_items.insert(&item, &item);
    }
}

bool IsDrawnInHierarchy(const Node& node) {
    if (!node.Exists()) {
        return false;
    }
    for (const QQuickItem* above = &node.Item(); above; above = above->parentItem()) {
        if (QQuickItemPrivate::get(above)->culled) {
            return false;
        }
    }
    return true;
}

void Undrawn::Prune() {
    for (auto entry = _items.begin(); entry != _items.end();) {
        QQuickItem* const item = entry.value();
        if (!item || !QQuickItemPrivate::get(item)->culled) {
            entry = _items.erase(entry);
            continue;
        }
        // Qt puts the node back whenever it lays out the parent's children again, as after a child is added.
        if (QSGNode* node = QQuickItemPrivate::get(item)->itemNodeInstance; node && node->parent()) {
            node->parent()->removeChildNode(node);
        }
        ++entry;
    }
}

} // namespace Trelk
