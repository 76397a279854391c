#pragma once

#include "platform/text/Enum.h"

namespace Trelk::Core::inline Models {

/// The kinds of building in a player's base; a base holds at most one of each.
enum class BuildingType {
    SHOP,
    LAB,
    RESEARCH_CENTER,
    MASTERPIECE,
    EXCHANGE,
    VAULT,
    TRANSFER,
    WORKSHOP,
    PROFICIENCY,
    ZIB_HUT,
    LAND_PLOTS,
    TOKEN_SHOP = 101,
    BOOSTER_HUT = 102,
    MASTERPIECE_EVENT = 201,
};
BOOST_DESCRIBE_ENUM(BuildingType, SHOP, LAB, RESEARCH_CENTER, MASTERPIECE, EXCHANGE, VAULT, TRANSFER, WORKSHOP,
                    PROFICIENCY, ZIB_HUT, LAND_PLOTS, TOKEN_SHOP, BOOSTER_HUT, MASTERPIECE_EVENT)

} // namespace Trelk::Core::inline Models
