#pragma once

#include "platform/json/Json.h"
#include "platform/reactive/Property.h"

#include <boost/describe.hpp>

namespace Trelk::Core::inline Models {

BOOST_DEFINE_ENUM_CLASS(GameLinkType, None, PendrelMainPage, PendrelEquipmentPage)

struct PendrelLinks {
    std::string MainPage;
    std::string EquipmentPage;
};
BOOST_DESCRIBE_STRUCT(PendrelLinks, (), (MainPage, EquipmentPage))

/// The links into the partner's product, as the server gives them.
class GameLinksModel {
public:
    Property<bool> IsInitialized;

    /// An answer without "pendrelLinks" changes nothing.
    void UpdateFrom(const Json& response);
    /// Empty until the first answer.
    std::string GetLink(GameLinkType linkType) const;

private:
    PendrelLinks _cachedLinks;
};

} // namespace Trelk::Core::inline Models
