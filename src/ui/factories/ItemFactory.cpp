/*
 * Finds the look of a reward item by asking the bound renderers in turn, up to the first that
 * recognises its type. Both public calls share Create and differ only in the profile flag.
 */
#include "ui/factories/ItemFactory.h"

#include "state/models/IItemModel.h"

namespace Trelk::Core::inline Factories {

void AddItemRenderer(Container& container, ItemRenderer renderer) {
    container.BindInstance(std::make_shared<ItemRenderer>(std::move(renderer)));
}

Node ItemFactory::CreateItemRenderer(const std::shared_ptr<IItemModel>& itemModel, const Node& parent) {
    return Create(itemModel, parent, false);
}

Node ItemFactory::CreateItemRendererProfile(const std::shared_ptr<IItemModel>& itemModel, const Node& parent) {
    return Create(itemModel, parent, true);
}

Node ItemFactory::Create(const std::shared_ptr<IItemModel>& itemModel, const Node& parent, bool inProfile) {
    for (const ItemRenderer* renderer : _renderers) {
        if (auto node = renderer->TryShow(itemModel, parent, inProfile, _container)) {
            if (node->Exists()) {
                return *node;
            }
            // The kind was recognised but drew nothing, so no other renderer is asked and the
            // error below is logged.
            break;
        }
    }
    // A null item matches no renderer and ends here; typeid on a null pointer's target would
    // throw, hence the check.
    const IItemModel* unknown = itemModel.get();
    Log::Error("Renderer not found for item model type: {}", unknown ? TypeName(typeid(*unknown)) : "none");
    return {};
}

} // namespace Trelk::Core::inline Factories
