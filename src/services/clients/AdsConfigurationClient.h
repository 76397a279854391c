#pragma once

#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class AdsConfigurationModel;
}

namespace Trelk::Core::inline Clients {

/// The rewarded ads' slice of the start-up query.
class AdsConfigurationClient {
public:
    explicit AdsConfigurationClient(AdsConfigurationModel& model) : _model(model) {}

    static std::string AdsConfigurationQueryFragment();
    void UpdateConfigFromResponse(const Json& response);

private:
    AdsConfigurationModel& _model;
};

} // namespace Trelk::Core::inline Clients
