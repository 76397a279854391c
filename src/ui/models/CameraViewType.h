#pragma once

#include <boost/describe/enum.hpp>

namespace Trelk::Core::inline Models {

/// What the camera is set up for. CraftMap is the town and EventMap the event plot to its left, on the same page.
enum class CameraViewType { UI = -1, MasterpieceMap, CraftMap, GlobalWorldMap, EventMap };
BOOST_DESCRIBE_ENUM(CameraViewType, UI, MasterpieceMap, CraftMap, GlobalWorldMap, EventMap)

} // namespace Trelk::Core::inline Models
