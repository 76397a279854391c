#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// One reward item of any kind. Only the fields of the kind that `Typename` names are filled.
struct ItemDTO {
    std::string Typename;
    std::string Symbol;
    double Amount = 0;
    std::string AvatarUrl;
    bool IsEns = false;
    std::string BadgeName;
    std::string Url;
    std::string Description;
    std::string DisplayName;
    std::string InfoUrl;

    static constexpr JsonName JsonNames[] = {{"Typename", "__typename"}};
};
BOOST_DESCRIBE_STRUCT(ItemDTO, (),
                      (Typename, Symbol, Amount, AvatarUrl, IsEns, BadgeName, Url, Description, DisplayName, InfoUrl))

} // namespace Trelk::Core::inline DTOs
