#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class IItemModel;
}

namespace Trelk::Core::inline Factories {

/// The template of each kind of reward item. Its root carries an IRenderer of that item's model.
struct ItemRenderers {
    Template ResourceRenderer;
    Template AvatarRenderer;
    Template BadgeRenderer;
    Template ProfileBadgeRenderer;
    Template OnChainTokenRenderer;
};

/// Shows a reward item of any kind.
class ItemFactory {
public:
    ItemFactory(ItemRenderers renderers, Container& container)
        : _renderers(std::move(renderers)), _container(container) {}

    /// An item of an unknown kind is logged, and gives no node.
    Node CreateItemRenderer(const std::shared_ptr<IItemModel>& itemModel, const Node& parent);
    /// The same, with badges as a profile shows them.
    Node CreateItemRendererProfile(const std::shared_ptr<IItemModel>& itemModel, const Node& parent);

private:
    Node Create(const std::shared_ptr<IItemModel>& itemModel, const Node& parent, const Template& badgeRenderer);

    template <class Model>
    Node Create(const Template& source, const std::shared_ptr<Model>& model, const Node& parent);

    ItemRenderers _renderers;
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
