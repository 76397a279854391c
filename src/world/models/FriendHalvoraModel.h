#pragma once

#include "platform/numerics/BigInteger.h"
#include "state/models/LandPlotModel.h"
#include "state/models/MineModel.h"
#include "state/models/ResourceModel.h"
#include "state/models/ZibHutModel.h"
#include "world/models/BuildingModel.h"

namespace Trelk::Core::inline Models {

/// Another player's town as it was when the visit fetched it. Nothing in it changes.
class FriendHalvoraModel {
public:
    /// 0 for a resource that the town lacks.
    double GetResourceAmount(std::string_view symbol) const {
        const auto found = std::ranges::find_if(Resources, [&](const std::shared_ptr<ResourceModel>& resource) {
            return resource->Symbol.Value() == symbol;
        });
        return found == Resources.end() ? 0 : (*found)->Amount.Value();
    }

    /// Null for a building that the town lacks.
    std::shared_ptr<BuildingModel> GetBuildingModel(BuildingType type) const {
        const auto found = std::ranges::find_if(
            PlayerBase, [type](const std::shared_ptr<BuildingModel>& building) { return building->Type() == type; });
        return found == PlayerBase.end() ? nullptr : *found;
    }

    std::string UID;
    BigInteger ExperiencePoints;
    /// Of the town's owner, counted from 0.
    int PlayerLevel = 0;
    std::vector<std::shared_ptr<LandPlotModel>> LandPlots;
    std::vector<std::shared_ptr<MineModel>> Mines;
    ZibHutList Zibs;
    std::vector<std::shared_ptr<ResourceModel>> Resources;
    std::vector<std::shared_ptr<BuildingModel>> PlayerBase;
};

} // namespace Trelk::Core::inline Models
