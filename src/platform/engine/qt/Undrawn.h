#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Trelk {

/// Items that are switched off for drawing, but stay active. Qt keeps them in the scene graph, fully transparent, and
/// the software renderer walks every node of that graph each frame, drawn or not: in a town of some 20,000 items that
/// walk was the largest share of an idle frame. So after each synchronisation their nodes are taken out of the graph,
/// and they go back in when the item is drawn again.
class Undrawn final : public QObject {
public:
    explicit Undrawn(QQuickWindow& window);

    static void Set(QQuickItem& item, bool drawn);

private:
    void Prune();

    QHash<QQuickItem*, QPointer<QQuickItem>> _items;
};

} // namespace Trelk
