#pragma once

#include "state/models/CoordinateModel.h"

namespace Trelk::Core::inline Utils::WorldMapUtil {

/// The side of a chunk of the global world map, and of a region of the map's views.
inline constexpr int ChunkSize = 100;

/// The chunk that holds a coordinate; negative coordinates round down, so (-1, -1) lies in chunk (-1, -1).
Vector2Int GetChunkPositionForCoordinate(int x, int y, int chunkSize);
inline Vector2Int GetChunkPositionForCoordinate(Vector2Int coordinate, int chunkSize) {
    return GetChunkPositionForCoordinate(coordinate.X, coordinate.Y, chunkSize);
}
inline Vector2Int GetChunkPositionForCoordinate(const CoordinateModel& coordinate, int chunkSize) {
    return GetChunkPositionForCoordinate(coordinate.X, coordinate.Y, chunkSize);
}

} // namespace Trelk::Core::inline Utils::WorldMapUtil
