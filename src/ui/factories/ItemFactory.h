#pragma once

#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Models {
class IItemModel;
}

namespace Trelk::Core::inline Factories {

/// How one kind of reward item is shown: its model's type, and the template whose root carries an IRenderer of it.
class ItemRenderer {
public:
    /// `profileSource` is the look of the kind inside a profile, where it differs.
    template <class Model>
    static ItemRenderer For(Template source, std::optional<Template> profileSource = {});

    /// Null when the item is of another kind; an empty node when the kind's look has not been drawn yet.
    std::optional<Node> TryShow(const std::shared_ptr<IItemModel>& item, const Node& parent, bool inProfile,
                                Container& container) const {
        return _show(item, inProfile && _profileSource ? *_profileSource : _source, parent, container);
    }

private:
    using Show = std::function<std::optional<Node>(const std::shared_ptr<IItemModel>&, const Template&, const Node&,
                                                   Container&)>;

    ItemRenderer(Template source, std::optional<Template> profileSource, Show show)
        : _source(std::move(source)), _profileSource(std::move(profileSource)), _show(std::move(show)) {}

    template <class Model>
    static Node Create(const Template& source, const std::shared_ptr<Model>& model, const Node& parent,
                       Container& container);

    Template _source;
    std::optional<Template> _profileSource;
    Show _show;
};

/// Binds the look of one kind of reward item beside the others.
void AddItemRenderer(Container& container, ItemRenderer renderer);

/// Shows a reward item of any kind.
class ItemFactory {
public:
    /// Each subsystem binds the renderer of its own kind of item.
    ItemFactory(const All<ItemRenderer>& renderers, Container& container)
        : _renderers(renderers), _container(container) {}

    /// An item of an unknown kind, or of a kind whose look makes nothing, is logged and gives no node.
    Node CreateItemRenderer(const std::shared_ptr<IItemModel>& itemModel, const Node& parent);
    /// The same, with badges as a profile shows them.
    Node CreateItemRendererProfile(const std::shared_ptr<IItemModel>& itemModel, const Node& parent);

private:
    Node Create(const std::shared_ptr<IItemModel>& itemModel, const Node& parent, bool inProfile);

    std::vector<ItemRenderer*> _renderers;
    Container& _container;
};

template <class Model>
ItemRenderer ItemRenderer::For(Template source, std::optional<Template> profileSource) {
    return ItemRenderer(std::move(source), std::move(profileSource),
                        [](const std::shared_ptr<IItemModel>& item, const Template& look, const Node& parent,
                           Container& container) -> std::optional<Node> {
                            const auto model = std::dynamic_pointer_cast<Model>(item);
                            if (!model) {
                                return std::nullopt;
                            }
                            return Create(look, model, parent, container);
                        });
}

template <class Model>
Node ItemRenderer::Create(const Template& source, const std::shared_ptr<Model>& model, const Node& parent,
                          Container& container) {
    // A kind whose look has not been drawn yet is left out of its list.
    if (!source.Inline() && !Template::Exists(source.Name())) {
        return {};
    }
    const auto renderer = source.Instantiate<IRenderer<std::shared_ptr<Model>>>(container, parent);
    renderer->Render(model);
    return renderer.GetNode();
}

} // namespace Trelk::Core::inline Factories
