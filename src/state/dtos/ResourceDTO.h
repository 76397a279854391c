#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Trelk::Core::inline DTOs {

/// An amount of one resource.
struct ResourceDTO {
    std::string Symbol;
    double Amount = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceDTO, (), (Symbol, Amount))

} // namespace Trelk::Core::inline DTOs
