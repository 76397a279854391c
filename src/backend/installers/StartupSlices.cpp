#include "backend/installers/BackendInstaller.h"

#include "app/clients/GameFeatureClient.h"
#include "auth/clients/ProfileClient.h"
#include "backend/clients/AggregatedHalvoraClient.h"
#include "backend/clients/Fragments.h"
#include "engagement/clients/AnnouncementClient.h"
#include "masterpieces/clients/EventClient.h"
#include "progression/clients/ProficiencyClient.h"
#include "progression/clients/ResearchClient.h"
#include "progression/clients/WorkshopClient.h"
#include "services/clients/AdsConfigurationClient.h"
#include "state/clients/AccountClient.h"
#include "state/clients/GameConfigurationClient.h"
#include "state/clients/HalvoraClient.h"
#include "state/clients/ResourceMetadataClient.h"
#include "world/clients/LandPlotClient.h"
#include "world/clients/PlayerBaseClient.h"
#include "world/clients/PlayerBaseDefinitionClient.h"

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
            HalvoraClient::HalvoraConfigurationQueryFragments(),
            GameConfigurationClient::GameConfigurationQueryFragments(),
            PlayerBaseDefinitionClient::PlayerBaseDefinitionQueryFragments(),
            WorkshopClient::WorkshopConfigurationQueryFragments(),
            ProficiencyClient::ProficiencyConfigurationQueryFragments(),
            Fragments::ResearchConfigurationFragment,
        },
        .ConfigurationReaders = {
            read.Whole(&HalvoraClient::UpdateHalvoraConfigurationFromResponse),
            read.Whole(&GameConfigurationClient::UpdateGameBalancingFromResponse),
            read.Whole(&PlayerBaseDefinitionClient::UpdatePlayerBaseDefinitionFromResponse),
            read.Whole(&ResearchClient::UpdateResearchConfigurationFromResponse),
            read.Whole(&WorkshopClient::UpdateWorkshopConfigurationFromResponse),
            read.Whole(&ProficiencyClient::UpdateProficiencyConfigurationFromResponse),
        },
        .State = {
            GameFeatureClient::GameFeaturesQueryFragments(),
            HalvoraClient::ZibHutQueryFragment(),
            EventClient::EventQueryFragment(),
            AdsConfigurationClient::AdsConfigurationQueryFragment(),
            ResourceMetadataClient::GameResourcesQueryFragments(),
        },
        .Account = {
            AccountClient::AccountQueryFragmentsWithWallets(),
            HalvoraClient::HalvoraAccountFragments(),
            PlayerBaseClient::PlayerBaseAccountFragments(),
            WorkshopClient::WorkshopAccountFragments(),
            ProficiencyClient::ProficiencyAccountFragments(),
            ProfileClient::PlayerProfileFragment(),
            AnnouncementClient::AnnouncementQueryFragments(),
        },
        .StateReaders = {
            read.Whole(&ResourceMetadataClient::UpdateGameResourcesFromResponse),
            read.Whole(&AdsConfigurationClient::UpdateConfigFromResponse),
            read.Whole(&EventClient::UpdateEventsFromResponse),
            read.Whole(&AccountClient::UpdateAccountFromResponse),
            read.Whole(&HalvoraClient::UpdateHalvoraFromResponse),
            read.Account(&LandPlotClient::UpdateLandPlotsForAccount),
            read.Account(&PlayerBaseClient::UpdateHalvoraFromAccount),
            read.Whole(&ResearchClient::UpdateResearchFromResponse),
            read.Account(&WorkshopClient::UpdateWorkshopFromResponse),
            read.Account(&ProficiencyClient::UpdateProficiencyFromResponse),
            read.Whole(&GameFeatureClient::UpdateFromResponse),
            read.Account(&ProfileClient::UpdateProfileFromAccount),
            read.Account(&AnnouncementClient::UpdateFromResponse),
        },
        .UserId = [&account = container.Resolve<AccountClient>()] { return account.UID(); },
    });
}
// clang-format on

} // namespace

void StartupSyncInstaller::InstallBindings(Container& container) {
    container.BindFactory<StartupSlices>(MakeStartupSlices);
    container.Bind<AggregatedHalvoraClient>();
}

} // namespace Trelk::Core::inline Installers
