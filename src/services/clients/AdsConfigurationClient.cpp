/*
 * Asks for the ads object in a query and reads the same key back into the model, so the name in
 * both methods has to stay the same.
 */
#include "services/clients/AdsConfigurationClient.h"

#include "backend/clients/Fragments.h"
#include "platform/json/Records.h"
#include "services/models/AdsConfigurationModel.h"

namespace Trelk::Core::inline Clients {

std::string AdsConfigurationClient::AdsConfigurationQueryFragment() {
    return fmt::format("ads {{ {} }}", Fragments::AdsConfigurationFragment);
}

void AdsConfigurationClient::UpdateConfigFromResponse(const Json& response) {
    _model.UpdateFrom(FromJson<AdsConfigurationDTO>(response.At("ads")));
}

} // namespace Trelk::Core::inline Clients
