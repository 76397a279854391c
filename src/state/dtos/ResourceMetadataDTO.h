#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// A token that a resource converts into.
struct ConversionTokenDTO {
    std::string Symbol;
    float Factor = 0;
};
BOOST_DESCRIBE_STRUCT(ConversionTokenDTO, (), (Symbol, Factor))

/// One entry of the resource catalogue.
struct ResourceMetadataDTO {
    std::string Symbol;
    int Rank = 0;
    int ChainId = 0;
    std::vector<std::string> Features;
    std::vector<ConversionTokenDTO> Conversions;
    bool IsFixed = false;
    int Sector = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceMetadataDTO, (), (Symbol, Rank, ChainId, Features, Conversions, IsFixed, Sector))

} // namespace Trelk::Core::inline DTOs
