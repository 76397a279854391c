#include "world/utils/WorldMapUtil.h"

namespace Trelk::Core::inline Utils::WorldMapUtil {

// In single precision, as the server's peers compute it.
Vector2Int GetChunkPositionForCoordinate(int x, int y, int chunkSize) {
    const auto size = static_cast<float>(chunkSize);
    return {Math::FloorToInt(static_cast<float>(x) / size), Math::FloorToInt(static_cast<float>(y) / size)};
}

} // namespace Trelk::Core::inline Utils::WorldMapUtil
