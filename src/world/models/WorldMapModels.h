#pragma once

#include "app/utils/ReactiveExtensionMethods.h"
#include "auth/models/LiteProfileModel.h"
#include "backend/models/Repository.h"
#include "state/models/CoordinateModel.h"
#include "world/dtos/WorldMapDTOs.h"

namespace Trelk::Core::inline Models {

/// One base on the global world map: where it stands, and whose it is.
class GlobalWorldMapTileModel : public IUpdatable<GlobalWorldMapTileDTO>,
                                public IRepositoryObject<GlobalWorldMapTileModel> {
public:
    explicit GlobalWorldMapTileModel(const GlobalWorldMapTileDTO& record) { UpdateFrom(record); }

    void UpdateFrom(const GlobalWorldMapTileDTO& record) override {
        GlobalCoordinate = std::make_shared<CoordinateModel>(record.GlobalCoordinate);
        Profile = std::make_shared<LiteProfileModel>(record.Profile);
    }
    void UpdateFrom(const GlobalWorldMapTileModel& other) override {
        GlobalCoordinate = other.GlobalCoordinate;
        Profile = other.Profile;
    }

    /// The coordinate's text, such as "(3, -7)".
    std::string Id() const { return GlobalCoordinate->ToString(); }
    bool Equals(const GlobalWorldMapTileModel& other) const override {
        return GlobalCoordinate && other.GlobalCoordinate && *GlobalCoordinate == *other.GlobalCoordinate;
    }

    std::shared_ptr<CoordinateModel> GlobalCoordinate;
    std::shared_ptr<LiteProfileModel> Profile;
};

/// The bases of one chunk of the map, by their coordinate's text.
class GlobalWorldMapChunkModel : public Repository<GlobalWorldMapTileModel> {
public:
    explicit GlobalWorldMapChunkModel(CoordinateModel chunkCoordinate) : ChunkCoordinate(chunkCoordinate) {}

    /// The chunk's own coordinate, not that of a tile.
    CoordinateModel ChunkCoordinate;
};

/// A region of the map: a name, and the chunk that showing it shows.
struct RegionMetadataModel {
    explicit RegionMetadataModel(const RegionMetadataDTO& record)
        : Name(record.Name), Coordinates(record.Coordinates) {}

    std::string Name;
    CoordinateModel Coordinates;
};

/// From which level a player gets a spot on the map.
class WorldMapConfigurationModel : public IUpdatable<WorldMapConfigurationDTO>, public IDefaultData {
public:
    void UpdateFrom(const WorldMapConfigurationDTO& record) override {
        UnlockLevel = record.UnlockLevel;
        IsInitialized.Set(true);
    }

    /// A level index, counted from 0; players see it as one more.
    int UnlockLevel = 0;
};

} // namespace Trelk::Core::inline Models
