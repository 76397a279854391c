#pragma once

#include "platform/numerics/BigInteger.h"
#include "state/dtos/LandPlotDTO.h"
#include "state/dtos/ResourceDTO.h"
#include "state/dtos/TownDTOs.h"
#include "world/dtos/PlayerBaseDTO.h"

namespace Trelk::Core::inline DTOs {

/// Another player's town, as it is shown to a visitor.
struct FriendHalvoraDTO {
    std::string Uid;
    BigInteger ExperiencePoints;
    std::vector<LandPlotDTO> LandPlots;
    std::vector<MineDTO> Mines;
    std::vector<ZibDTO> Zibs;
    std::vector<ResourceDTO> Resources;
    std::vector<BuildingDTO> PlayerBase;
};
BOOST_DESCRIBE_STRUCT(FriendHalvoraDTO, (), (Uid, ExperiencePoints, LandPlots, Mines, Zibs, Resources, PlayerBase))

} // namespace Trelk::Core::inline DTOs
