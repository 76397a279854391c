/*
 * Reads the "shop" record from a response and updates the shop model it holds by reference.
 */
#include "economy/clients/ShopClient.h"

#include "economy/models/ShopDefinitionModel.h"
#include "state/dtos/Required.h"

namespace Trelk::Core::inline Clients {

void ShopClient::UpdateShopDefinitionFromResponse(const Json& response) {
    _shop.UpdateFrom(RequiredRecord<ShopDefinitionDTO>(response, "shop"));
}

} // namespace Trelk::Core::inline Clients
