/*
 * Registers this module's types with the dependency injection container, one function for each
 * kind of binding, so that a caller can run the kinds at different points. The functions keep no
 * state of their own: what they share is the container they are handed. Order matters for the last
 * one. InstallAdMediation resolves AppLovinConfiguration as it runs, and its factory later
 * resolves the two controllers that InstallControllers binds.
 */
#include "services/installers/ServicesWiring.h"

#include "app/installers/BindStored.h"
#include "auth/models/AuthUserModel.h"
#include "backend/installers/StartupSlices.h"
#include "platform/di/Container.h"
#include "platform/kits/LocalCrashReporter.h"
#include "services/clients/AdsConfigurationClient.h"
#include "services/clients/AppLovinMediation.h"
#include "services/clients/FacebookClient.h"
#include "services/clients/RewardedAdClient.h"
#include "services/clients/SignInAnalytics.h"
#include "services/clients/StandardFirebaseAnalyticsClient.h"
#include "services/clients/TrackingMetadataClient.h"
#include "services/controllers/AnalyticsController.h"
#include "services/controllers/FTUETracker.h"
#include "services/controllers/FacebookTrackingController.h"
#include "services/controllers/RewardedAdController.h"
#include "services/controllers/RewardedAdOffers.h"
#include "services/controllers/SentryController.h"
#include "services/converters/TrackingMetadataConverter.h"
#include "services/dtos/TrackingMetadataDTO.h"
#include "services/models/AdsConfigurationModel.h"
#include "services/models/AppLovinConfiguration.h"
#include "services/models/TrackingMetadataModel.h"

namespace Trelk::Core::inline Installers::ServicesWiring {

void InstallKits(Container& container) {
    // Built here and handed over finished because its constructor takes a function as an argument;
    // the two clients below are left to the container to construct.
    container.BindInstance(std::make_shared<LocalCrashReporter>(SentryRuntimeConfiguration::Configure))
        .As<ICrashReporter>();
    container.Bind<StandardFirebaseAnalyticsClient>().As<IAnalyticsClient>();
    container.Bind<SignInAnalytics>().As<ISignInAnalytics>();
}

void InstallDataPersistingClients(Container& container) {
    BindStored<TrackingMetadataDTO>(container, DataPersistingConfig::Tracking);
}

void InstallConverters(Container& container) {
    container.Bind<TrackingMetadataConverter>();
}

void InstallModels(Container& container) {
    container.Bind<TrackingMetadataModel>();
    container.Bind<AdsConfigurationModel>();
}

void InstallClients(Container& container) {
    container.Bind<FacebookClient>();
    container.Bind<TrackingMetadataClient>();
    container.Bind<AdsConfigurationClient>();
    container.Bind<RewardedAdClient>();
}

void InstallStartupSlices(Container& container) {
    // The fragment and the reader are a pair. The fragment names the fields to ask for and
    // UpdateConfigFromResponse reads them from the answer, so a field added to one has to be added
    // to the other.
    AddStartupSlices(container,
                     {
                         .Slices = {{StartupQuery::State, 5, AdsConfigurationClient::AdsConfigurationQueryFragment()}},
                         .Readers = {{StartupAnswer::State,
                                      2,
                                      "ads configuration",
                                      {},
                                      ReadWhole(&AdsConfigurationClient::UpdateConfigFromResponse)}},
                     });
}

void InstallItemHandlers(Container& container) {
    // Bound under the handler interface because HalvoraClient takes all bindings of it and files
    // each by its MessageType().
    container.Bind<RewardedAdWatchCountHandler>().As<IWebSocketMessageHandler>();
}

void InstallControllers(Container& container) {
    container.Bind<FTUETracker>().Eager();
    container.Bind<FacebookTrackingController>();
    container.Bind<AnalyticsController>();
    container.Bind<SentryController>();
    container.Bind<RewardedAdController>();
    container.Bind<RewardedAdOffers>().As<IRewardedAdOffers>();
}

void InstallAdMediation(Container& container) {
    container
        .BindFactory<AppLovinMediation>([](Container& from) {
            // Created and initialised in one step, so whoever resolves IAdMediation gets it with
            // its user, retry limit and controllers already set. The UID is read when the factory
            // runs.
            auto mediation = from.Create<AppLovinMediation>();
            mediation->Initialize(from.Resolve<AuthUserModel>().UID.Value(),
                                  from.Resolve<AppLovinConfiguration>().MaxRetryAttempts,
                                  from.Resolve<AnalyticsController>(), from.Resolve<FacebookTrackingController>());
            return mediation;
        })
        .As<IAdMediation>();
    // AppLovinConfiguration is also the ad id provider. This Resolve runs during installation, not
    // inside the factory, so the configuration has to be bound beforehand.
    container.BindReference<IRewardedAdIdProvider>(container.Resolve<AppLovinConfiguration>());
}

} // namespace Trelk::Core::inline Installers::ServicesWiring
