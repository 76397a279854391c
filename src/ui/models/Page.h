#pragma once

#include <boost/describe/enum.hpp>

namespace Trelk::Core::inline Models {

/// The screens of the main scene. The values are stored, so the order is fixed.
BOOST_DEFINE_ENUM_CLASS(Page, CRAFT, SHOP, BLUEPRINT, MASTERPIECE, EXCHANGE, VAULT, TRANSFER, PLAYER_BASE, RESEARCH,
                        WORKSHOP, PROFICIENCY, ZIB_HUT, HALVORA, MASTERPIECE_MAP, LAND_PLOTS, GLOBAL_WORLD_MAP,
                        FRIENDS_HALVORA, BANK, QUESTS)

} // namespace Trelk::Core::inline Models
