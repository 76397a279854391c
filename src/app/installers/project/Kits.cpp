/*
 * Binds the platform services: crash reporting, preferences, audio, analytics, rewarded ads,
 * social events, input and notifications. Most go under an interface, which keeps the local
 * implementations replaceable at this one place.
 */
#include "app/installers/ProjectInstaller.h"

#include "app/controllers/TrelkInputModule.h"
#include "platform/audio/Mixer.h"
#include "platform/kits/AnalyticsKit.h"
#include "platform/kits/LocalCrashReporter.h"
#include "platform/kits/LocalNotifications.h"
#include "platform/kits/LocalRewardedAdKit.h"
#include "platform/kits/SocialEventsKit.h"
#include "platform/storage/Preferences.h"
#include "services/clients/SignInAnalytics.h"
#include "services/clients/StandardFirebaseAnalyticsClient.h"
#include "services/controllers/SentryController.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {

void InstallKits(Container& container) {
    // Built by hand because its constructor takes the Configure function as an argument, which the
    // container could not supply by type alone.
    container.BindInstance(std::make_shared<LocalCrashReporter>(SentryRuntimeConfiguration::Configure))
        .As<ICrashReporter>();
    container.Bind<Preferences>();
    container.Bind<Mixer>();
    container.Bind<LocalAnalyticsKit>().As<IAnalyticsKit>();
    container.Bind<StandardFirebaseAnalyticsClient>().As<IAnalyticsClient>();
    container.Bind<SignInAnalytics>().As<ISignInAnalytics>();
    container.Bind<LocalRewardedAdKit>().As<IRewardedAdKit>();
    container.Bind<LocalSocialEventsKit>().As<ISocialEventsKit>();
    // Marked Eager so that input handling does not wait for another class to request the module.
    container.Bind<TrelkInputModule>().Eager();
    container.Bind<LocalNotificationKit>().As<INotificationKit>();
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
