#pragma once

#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class ShopDefinitionModel;
}

namespace Trelk::Core::inline Clients {

/// Reads the shop's gate from the game configuration.
class ShopClient {
public:
    explicit ShopClient(ShopDefinitionModel& shop) : _shop(shop) {}

    static std::string ShopFragment() { return "shop { minLevel }"; }
    void UpdateShopDefinitionFromResponse(const Json& response);

private:
    ShopDefinitionModel& _shop;
};

} // namespace Trelk::Core::inline Clients
