#include "ui/factories/ItemFactory.h"

#include "auth/models/AvatarModel.h"
#include "chain/models/OnChainTokenModel.h"
#include "engagement/models/AchievementBadgeModel.h"
#include "state/models/ResourceModel.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Factories {

Node ItemFactory::CreateItemRenderer(const std::shared_ptr<IItemModel>& itemModel, const Node& parent) {
    return Create(itemModel, parent, _renderers.BadgeRenderer);
}

Node ItemFactory::CreateItemRendererProfile(const std::shared_ptr<IItemModel>& itemModel, const Node& parent) {
    return Create(itemModel, parent, _renderers.ProfileBadgeRenderer);
}

template <class Model>
Node ItemFactory::Create(const Template& source, const std::shared_ptr<Model>& model, const Node& parent) {
    // A kind whose look has not been drawn yet is left out of its list.
    if (!source.Inline() && !Template::Exists(source.Name())) {
        Log::Warning("No renderer template {} for item model type {}", source.Name(), TypeName(typeid(Model)));
        return {};
    }
    const auto renderer = source.Instantiate<IRenderer<std::shared_ptr<Model>>>(_container, parent);
    renderer->Render(model);
    return renderer.GetNode();
}

Node ItemFactory::Create(const std::shared_ptr<IItemModel>& itemModel, const Node& parent,
                         const Template& badgeRenderer) {
    if (const auto resource = std::dynamic_pointer_cast<ResourceModel>(itemModel)) {
        return Create(_renderers.ResourceRenderer, resource, parent);
    }
    if (const auto avatar = std::dynamic_pointer_cast<AvatarModel>(itemModel)) {
        return Create(_renderers.AvatarRenderer, avatar, parent);
    }
    if (const auto badge = std::dynamic_pointer_cast<AchievementBadgeModel>(itemModel)) {
        return Create(badgeRenderer, badge, parent);
    }
    if (const auto token = std::dynamic_pointer_cast<OnChainTokenModel>(itemModel)) {
        return Create(_renderers.OnChainTokenRenderer, token, parent);
    }
    const IItemModel* unknown = itemModel.get();
    Log::Error("Renderer not found for item model type: {}", unknown ? TypeName(typeid(*unknown)) : "none");
    return {};
}

} // namespace Trelk::Core::inline Factories
