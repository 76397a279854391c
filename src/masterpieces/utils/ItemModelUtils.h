#pragma once

#include "state/models/IItemModel.h"

namespace Trelk::Core::inline Utils::ItemModelUtils {

/// Copies of the items with equal resources summed: trophies and tokens first, then avatars, then resources.
ItemList CombineItems(const ItemList& items);

} // namespace Trelk::Core::inline Utils::ItemModelUtils
