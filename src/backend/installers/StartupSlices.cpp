#include "backend/installers/BackendInstaller.h"

#include "app/clients/GameFeatureClient.h"
#include "auth/models/AuthUserModel.h"
#include "backend/clients/AggregatedHalvoraClient.h"
#include "backend/clients/Fragments.h"
#include "services/clients/AdsConfigurationClient.h"

namespace Trelk::Core::inline Installers {
namespace {

/// Turns the operations of the features' clients into slices and readers.
class Features {
public:
    explicit Features(Container& container) : _container(container) {}

    /// A reader of the answer's whole data object.
    template <class Client, class Result, class Answer>
    StartupSlices::Reader Whole(Result (Client::*read)(Answer)) const {
        return [&client = _container.Resolve<Client>(), read](const Json& answer) { (client.*read)(answer); };
    }

    /// A reader of its `account` member.
    StartupSlices::Reader Account(auto read) const {
        return [reader = Whole(read)](const Json& answer) {
            if (!answer.Get("account").IsObject()) {
                throw JsonException("The answer holds no account");
            }
            reader(answer.Get("account"));
        };
    }

private:
    Container& _container;
};

// The order of the readers matters: research reads the events, for one, and land plots the town's definitions.
// clang-format off
std::shared_ptr<StartupSlices> MakeStartupSlices(Container& container) {
    const Features read(container);
    return std::make_shared<StartupSlices>(StartupSlices{
        .Configuration = {
            Fragments::ResearchConfigurationFragment,
        },
        .ConfigurationReaders = {
        },
        .State = {
            GameFeatureClient::GameFeaturesQueryFragments(),
            AdsConfigurationClient::AdsConfigurationQueryFragment(),
        },
        .Account = {
            Fragments::AccountQueryFragments,
        },
        .StateReaders = {
            read.Whole(&AdsConfigurationClient::UpdateConfigFromResponse),
            read.Whole(&GameFeatureClient::UpdateFromResponse),
        },
        .UserId = [&user = container.Resolve<AuthUserModel>()] { return user.UID.Value(); },
    });
}
// clang-format on

} // namespace

void StartupSyncInstaller::InstallBindings(Container& container) {
    container.BindFactory<StartupSlices>(MakeStartupSlices);
    container.Bind<AggregatedHalvoraClient>();
}

} // namespace Trelk::Core::inline Installers
