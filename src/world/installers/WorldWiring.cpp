/*
 * Registers the world feature's types with the container, one function for each kind of binding.
 * Data loaded at start-up takes its path from here: query fragments say what to ask for, and the
 * readers pass the answers to the clients' update functions. The functions differ in what they
 * need beforehand, since some only record bindings while InstallInterfaceUtilities resolves an
 * object on the spot.
 */
#include "world/installers/WorldWiring.h"

#include "backend/installers/StartupSlices.h"
#include "platform/di/Container.h"
#include "platform/engine/Scenes.h"
#include "world/clients/FriendHalvoraClient.h"
#include "world/clients/LandPlotClient.h"
#include "world/clients/PlayerBaseClient.h"
#include "world/clients/PlayerBaseDefinitionClient.h"
#include "world/clients/WorldMapClient.h"
#include "world/controllers/FriendHalvoraController.h"
#include "world/controllers/LandPlotController.h"
#include "world/controllers/PlayerBaseController.h"
#include "world/controllers/WorldAnalytics.h"
#include "world/controllers/WorldMapController.h"
#include "world/converters/LandPlotConverter.h"
#include "world/converters/PlayerBaseConverter.h"
#include "world/installers/TownMapInstallers.h"
#include "world/models/PlayerBaseDefinitionModel.h"
#include "world/models/PlayerBaseModel.h"
#include "world/models/ResearchCentre.h"
#include "world/models/WorldMapModels.h"
#include "world/views/map/HalvoraMapView.h"
#include "world/views/map/HalvoraUIView.h"

namespace Trelk::Core::inline Installers::WorldWiring {

void InstallConverters(Container& container) {
    container.Bind<PlayerBaseDefinitionConverter>();
    container.Bind<BuildingConverter>();
    container.Bind<PlayerBaseConverter>();
    container.Bind<LandPlotConverter>();
}

// ResearchCentre reads its level from the PlayerBaseModel that it is constructed with and keeps a
// reference to it. It is right only as long as that is the same instance that the clients update
// and the building views watch.
void InstallModels(Container& container) {
    container.Bind<PlayerBaseDefinitionModel>();
    container.Bind<PlayerBaseModel>();
    container.Bind<ResearchCentre>().As<IResearchCentre>();
    container.Bind<PlayerBaseViewModel>();
    container.Bind<WorldMapConfigurationModel>();
}

// PlayerBaseDefinitionClient, PlayerBaseClient, LandPlotClient and WorldMapConfigurationClient are
// also named in InstallStartupSlices, so removing one of them here means removing its fragments
// and readers there. WorldMapClient and FriendHalvoraClient take no part in start-up.
void InstallClients(Container& container) {
    container.Bind<PlayerBaseDefinitionClient>();
    container.Bind<PlayerBaseClient>();
    container.Bind<LandPlotClient>();
    container.Bind<WorldMapClient>();
    container.Bind<FriendHalvoraClient>();
    container.Bind<WorldMapConfigurationClient>();
}

// The fragments are computed right here by static functions, so no client has to exist yet,
// whereas the update functions are only passed as pointers and run when an answer is read. Queries
// and answers do not pair up one to one: the player base adds its fragments to the Account query
// but is read from the State answer, and land plots have a reader without a slice of their own.
void InstallStartupSlices(Container& container) {
    AddStartupSlices(
        container,
        {
            .Slices =
                {
                    {StartupQuery::Configuration, 3, PlayerBaseDefinitionClient::PlayerBaseDefinitionQueryFragments()},
                    {StartupQuery::Configuration, 7, WorldMapConfigurationClient::WorldMapConfigurationFragment()},
                    {StartupQuery::Account, 9, PlayerBaseClient::PlayerBaseAccountFragments()},
                },
            .Readers =
                {
                    {StartupAnswer::Configuration,
                     4,
                     "player base definitions",
                     {},
                     ReadWhole(&PlayerBaseDefinitionClient::UpdatePlayerBaseDefinitionFromResponse)},
                    {StartupAnswer::Configuration,
                     8,
                     "world map configuration",
                     {},
                     ReadWhole(&WorldMapConfigurationClient::UpdateConfigFromResponse)},
                    // A land plot's areas are built from the town's definitions.
                    {StartupAnswer::State,
                     6,
                     "land plots",
                     {"town definitions"},
                     ReadAccount(&LandPlotClient::UpdateLandPlotsForAccount)},
                    {StartupAnswer::State,
                     7,
                     "player base",
                     {},
                     ReadAccount(&PlayerBaseClient::UpdateHalvoraFromAccount)},
                },
        });
}

// The map and friend-visit controllers are marked eager, so they do not wait for another object to
// ask for them. WorldAnalytics and FriendHalvoraController are bound under interfaces, which lets
// their users do without the concrete classes.
void InstallControllers(Container& container) {
    container.Bind<WorldAnalytics>().As<IAnalyticsWatcher>();
    container.Bind<PlayerBaseController>();
    container.Bind<LandPlotController>();
    container.Bind<WorldMapController>().Eager();
    container.Bind<FriendHalvoraController>().As<IFriendVisits>().Eager();
}

void InstallFactories(Container& container) {
    LandPlotInstaller::InstallBindings(container);
    PlayerBaseInstaller::InstallBindings(container);
}

// Scene must already be bound when this runs, because it is resolved immediately and the two views
// are bound through it.
void InstallInterfaceUtilities(Container& container) {
    Scene& scene = container.Resolve<Scene>();
    scene.BindComponent<HalvoraMapView>();
    scene.BindComponent<HalvoraUIView>();
}

} // namespace Trelk::Core::inline Installers::WorldWiring
