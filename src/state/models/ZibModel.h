#pragma once

#include "platform/time/DateTime.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

enum class ZibRarity { Unknown = -1, Common, Rare, Legendary };
BOOST_DESCRIBE_ENUM(ZibRarity, Unknown, Common, Rare, Legendary)

/// A creature's card.
class ZibMetaModel {
public:
    void UpdateFrom(const ZibMetaModel& other);

    Property<std::string> DisplayName;
    Property<std::string> ImageUrl;
    Property<ZibRarity> Rarity;
    Property<bool> IsOneOfOne;
};

/// A creature. The objects that it holds are never null, and are updated in place.
class ZibModel {
public:
    /// Without a claimable resource the creature holds nothing yet.
    ZibModel(const std::shared_ptr<ResourceModel>& production, std::shared_ptr<ResourceModel> claimableResource,
             std::shared_ptr<ZibMetaModel> meta);

    const std::string& Symbol() const { return Production.Value()->Symbol.Value(); }
    double ProductionAmount() const { return Production.Value()->Amount.Value(); }
    double ClaimableAmount() const { return ClaimableResource.Value()->Amount.Value(); }
    void SetClaimableAmount(double amount) { ClaimableResource.Value()->Amount.Set(amount); }
    void UpdateFrom(const ZibModel& other);

    /// What one completed cycle adds.
    const Property<std::shared_ptr<ResourceModel>> Production;
    const Property<std::shared_ptr<ResourceModel>> ClaimableResource;
    const Property<std::shared_ptr<ZibMetaModel>> Meta;
};

} // namespace Trelk::Core::inline Models
