/*
 * Binds ad mediation so that it is initialised as it is created, and offers the AppLovin
 * configuration as the source of rewarded ad ids.
 */
#include "app/root/GameInstaller.h"

#include "auth/models/AuthUserModel.h"
#include "services/clients/AppLovinMediation.h"
#include "services/models/AppLovinConfiguration.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallAdMediation(Container& container) {
    container
        .BindFactory<AppLovinMediation>([](Container& from) {
            // This runs when the factory is used, not during installation. The UID is read at that
            // moment, so creating the mediation before sign-in would initialise it with whatever
            // the UID holds then.
            auto mediation = from.Create<AppLovinMediation>();
            mediation->Initialize(from.Resolve<AuthUserModel>().UID.Value(),
                                  from.Resolve<AppLovinConfiguration>().MaxRetryAttempts,
                                  from.Resolve<AnalyticsController>(), from.Resolve<FacebookTrackingController>());
            return mediation;
        })
        .As<IAdMediation>();
    // Unlike the factory, this resolves the configuration at once, so it must be bound beforehand.
    container.BindReference<IRewardedAdIdProvider>(container.Resolve<AppLovinConfiguration>());
}

} // namespace Trelk::Core::inline Installers::GameInstaller
