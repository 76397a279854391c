#pragma once

#include "auth/dtos/ProfileDTO.h"
#include "state/dtos/CoordinateDTO.h"

namespace Trelk::Core::inline DTOs {

/// One base on the global world map, with its owner.
struct GlobalWorldMapTileDTO {
    CoordinateDTO GlobalCoordinate;
    ProfileDTO Profile;
};
BOOST_DESCRIBE_STRUCT(GlobalWorldMapTileDTO, (), (GlobalCoordinate, Profile))

/// A region that the server names, and the chunk that it shows.
struct RegionMetadataDTO {
    std::string Name;
    CoordinateDTO Coordinates;
};
BOOST_DESCRIBE_STRUCT(RegionMetadataDTO, (), (Name, Coordinates))

struct WorldMapConfigurationDTO {
    int UnlockLevel = 0;
};
BOOST_DESCRIBE_STRUCT(WorldMapConfigurationDTO, (), (UnlockLevel))

} // namespace Trelk::Core::inline DTOs
