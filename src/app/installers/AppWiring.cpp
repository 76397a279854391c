/*
 * Fills containers with the shared services, in small steps that the composition roots call. Most
 * steps just register types, but InstallProjectServices and InstallSignals also resolve from the
 * container while they run, so what they need has to be bound before them. InstallProjectServices
 * needs the Application, and InstallSignals needs the SignalBus that ProjectSignalsInstaller
 * binds. Configuration sections go in as copies, and services that follow the focus go through
 * BindFocusListener.
 */
#include "app/installers/AppWiring.h"

#include "app/clients/GameFeatureClient.h"
#include "app/controllers/SceneController.h"
#include "app/controllers/SoundManager.h"
#include "app/controllers/TrelkInputModule.h"
#include "app/installers/BindFocusListener.h"
#include "app/installers/SettingsInstaller.h"
#include "app/models/Configurations.h"
#include "app/models/GameFeaturesModel.h"
#include "app/models/GameLinksModel.h"
#include "app/signals/Signals.h"
#include "app/utils/FocusChangeProvider.h"
#include "app/utils/ServiceKitDependencyInitializer.h"
#include "app/utils/Timer.h"
#include "app/views/LoadingSceneCanvasView.h"
#include "platform/audio/Mixer.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/kits/AnalyticsKit.h"
#include "platform/kits/LocalNotifications.h"
#include "platform/kits/LocalRewardedAdKit.h"
#include "platform/kits/SocialEventsKit.h"
#include "platform/storage/Preferences.h"

namespace Trelk::Core::inline Installers {
namespace {

// Copies the section into a shared object that the container holds, so the caller's configuration
// need not outlive the call and later changes to it do not show.
template <class Section>
void BindSection(Container& container, const Section& section) {
    container.BindInstance(std::make_shared<Section>(section));
}

} // namespace

void ProjectSignalsInstaller::InstallBindings(Container& container) {
    const auto bus = std::make_shared<SignalBus>();
    // Subscribers are optional because a click can fall through while nothing listens for it.
    bus->Declare<ClickFallthroughSignal>(SignalBus::Subscriber::Optional);
    container.BindInstance(bus);
}

void ChainConfigurationInstaller::InstallBindings(Container& container, const ChainConfiguration& configuration) {
    BindSection(container, configuration);
}

void GameConfigurationInstaller::InstallBindings(Container& container,
                                                 const BuildConfigurationReferences& configuration) {
    BindSection(container, configuration);
}

void AudioInstaller::InstallBindings(Container& container) {
    container.Bind<SoundManager>();
}

} // namespace Trelk::Core::inline Installers

namespace Trelk::Core::inline Installers::AppWiring {

void InstallKits(Container& container) {
    container.Bind<Preferences>();
    container.Bind<Mixer>();
    // The local kits are bound under their interfaces, so another implementation can be put in
    // here without touching the code that uses them.
    container.Bind<LocalAnalyticsKit>().As<IAnalyticsKit>();
    container.Bind<LocalRewardedAdKit>().As<IRewardedAdKit>();
    container.Bind<LocalSocialEventsKit>().As<ISocialEventsKit>();
    // Its work is the subscription made in its constructor. Nothing needs to ask for it by type,
    // so without Eager that subscription might not be made.
    container.Bind<TrelkInputModule>().Eager();
    container.Bind<LocalNotificationKit>().As<INotificationKit>();
}

void InstallProjectServices(Container& container) {
    const Node persistent = container.Resolve<Application>().Persistent();
    // The canvas is built here and now, under the persistent node, so that it stays while scenes
    // come and go. SceneController takes it as ILoadingCanvas.
    container.BindReference(*Template("app/LoadingCanvas").Instantiate<LoadingSceneCanvasView>(container, persistent))
        .As<ILoadingCanvas>();
    Template("app/LoadingStatus").Instantiate(container, persistent);
    // The focus subscription is made when the Timer is created, not at this line.
    BindFocusListener<Timer>(container).As<ITimer>();
    container.Bind<SceneController>();
    container.Bind<ServiceKitDependencyInitializer>();
}

void InstallSettings(Container& container) {
    SettingsInstaller::InstallBindings(container);
}

void InstallModels(Container& container) {
    container.Bind<GameFeaturesModel>();
    container.Bind<GameLinksModel>();
}

void InstallClients(Container& container) {
    container.Bind<GameFeatureClient>();
}

void InstallSignals(Container& container) {
    // Resolves the bus at once: without an earlier binding of SignalBus there is nothing to
    // declare the signals on.
    DeclareGameSignals(container.Resolve<SignalBus>());
}

void InstallInterfaceUtilities(Container& container) {
    // Eager, since the provider starts to hear of focus changes at its creation and would miss
    // those before a first request.
    BindFocusListener<FocusChangeProvider>(container).Eager();
}

} // namespace Trelk::Core::inline Installers::AppWiring
