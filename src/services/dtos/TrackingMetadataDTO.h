/*
 * The stored form of the tracking flag, which is false until something is tracked.
 */
#pragma once

#include <boost/describe.hpp>

namespace Trelk::Core::inline DTOs {

struct TrackingMetadataDTO {
    bool IsFirstShopVisitTracked = false;
};
BOOST_DESCRIBE_STRUCT(TrackingMetadataDTO, (), (IsFirstShopVisitTracked))

} // namespace Trelk::Core::inline DTOs
