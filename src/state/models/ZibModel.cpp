/*
 * Builds creatures and copies new values into them. Updates write through to the objects already
 * held, so code that shares one of them sees the change.
 */
#include "state/models/ZibModel.h"

namespace Trelk::Core::inline Models {

void ZibMetaModel::UpdateFrom(const ZibMetaModel& other) {
    DisplayName.Set(other.DisplayName.Value());
    ImageUrl.Set(other.ImageUrl.Value());
    Rarity.Set(other.Rarity.Value());
    IsOneOfOne.Set(other.IsOneOfOne.Value());
}

ZibModel::ZibModel(const std::shared_ptr<ResourceModel>& production, std::shared_ptr<ResourceModel> claimableResource,
                   std::shared_ptr<ZibMetaModel> meta)
    : Production(production),
      ClaimableResource(claimableResource ? std::move(claimableResource) : production->FromAmount(0)),
      Meta(std::move(meta)) {}

void ZibModel::UpdateFrom(const ZibModel& other) {
    Production.Value()->UpdateFrom(*other.Production.Value());
    ClaimableResource.Value()->UpdateFrom(*other.ClaimableResource.Value());
    Meta.Value()->UpdateFrom(*other.Meta.Value());
}

} // namespace Trelk::Core::inline Models
