#pragma once

#include <boost/describe.hpp>

namespace Trelk::Core::inline DTOs {

/// The static document that each environment publishes beside its backend.
struct ClientConfigDTO {
    bool Maintenance = false;
};
BOOST_DESCRIBE_STRUCT(ClientConfigDTO, (), (Maintenance))

} // namespace Trelk::Core::inline DTOs
