/*
 * Fills the main scene's container by running one phase after another, each phase asking the
 * subsystems that have something to add. InstallBindings() is the way in and fixes the order of
 * the phases; the helpers in the unnamed namespace fix the order of subsystems within a phase. The
 * container passed in is the state they share, and each call adds to what earlier calls bound.
 * InstallStartupSlices() has a place in the header, yet runs here as the tail of the clients'
 * phase. A new binding belongs in a subsystem's wiring, and a line is needed here only when that
 * subsystem joins a phase for the first time.
 */
#include "app/root/GameInstaller.h"

#include "app/installers/AppWiring.h"
#include "app/root/GameInitializer.h"
#include "auth/installers/AuthWiring.h"
#include "backend/installers/BackendWiring.h"
#include "bots/installers/BotsWiring.h"
#include "chain/installers/ChainWiring.h"
#include "economy/installers/EconomyWiring.h"
#include "engagement/installers/EngagementWiring.h"
#include "masterpieces/installers/MasterpiecesWiring.h"
#include "platform/engine/Scenes.h"
#include "progression/installers/ProgressionWiring.h"
#include "services/installers/ServicesWiring.h"
#include "state/installers/StateWiring.h"
#include "town/installers/TownWiring.h"
#include "ui/installers/InterfaceWiring.h"
#include "world/installers/WorldWiring.h"

namespace Trelk::Core::inline Installers::GameInstaller {
namespace {

// Within a phase the subsystems come in this one order, which matters: the container creates its eager services and
// initialises the others in binding order, and several controllers follow the player's level. At a level-up
// engagement's announcement and rate-us prompts hear it first, then the displayed event, the player base and the
// save-account prompt.

void InstallDataPersistingClients(Container& container) {
    // Put together, the helpers below follow one sequence: app, services, engagement,
    // masterpieces, backend, state, interface, town, world, auth, progression, economy, chain,
    // bots. A subsystem with nothing to bind in a phase is left out, as app and backend are here,
    // and the rest keep their places. One that joins a phase should go in at its place in this
    // sequence, not at the end.
    ServicesWiring::InstallDataPersistingClients(container);
    EngagementWiring::InstallDataPersistingClients(container);
    MasterpiecesWiring::InstallDataPersistingClients(container);
    StateWiring::InstallDataPersistingClients(container);
    ChainWiring::InstallDataPersistingClients(container);
}

void InstallConverters(Container& container) {
    ServicesWiring::InstallConverters(container);
    EngagementWiring::InstallConverters(container);
    MasterpiecesWiring::InstallConverters(container);
    StateWiring::InstallConverters(container);
    WorldWiring::InstallConverters(container);
    AuthWiring::InstallConverters(container);
    ProgressionWiring::InstallConverters(container);
    EconomyWiring::InstallConverters(container);
    ChainWiring::InstallConverters(container);
}

void InstallRepositories(Container& container) {
    EngagementWiring::InstallRepositories(container);
    StateWiring::InstallRepositories(container);
    ProgressionWiring::InstallRepositories(container);
    ChainWiring::InstallRepositories(container);
}

void InstallModels(Container& container) {
    AppWiring::InstallModels(container);
    ServicesWiring::InstallModels(container);
    EngagementWiring::InstallModels(container);
    MasterpiecesWiring::InstallModels(container);
    BackendWiring::InstallModels(container);
    StateWiring::InstallModels(container);
    InterfaceWiring::InstallModels(container);
    WorldWiring::InstallModels(container);
    AuthWiring::InstallModels(container);
    ProgressionWiring::InstallModels(container);
    EconomyWiring::InstallModels(container);
    ChainWiring::InstallModels(container);
}

void InstallClients(Container& container) {
    // The unnamed namespace matters for this function: game/Clients.cpp defines one with the same
    // name and signature in GameInstaller. Internal linkage keeps the two apart; without it the
    // linker would meet two definitions. The same holds for the stored data and the item handlers.
    AppWiring::InstallClients(container);
    ServicesWiring::InstallClients(container);
    EngagementWiring::InstallClients(container);
    MasterpiecesWiring::InstallClients(container);
    BackendWiring::InstallClients(container);
    StateWiring::InstallClients(container);
    WorldWiring::InstallClients(container);
    AuthWiring::InstallClients(container);
    ProgressionWiring::InstallClients(container);
    EconomyWiring::InstallClients(container);
    ChainWiring::InstallClients(container);
    // Runs after every client binding above, so a slice is bound later than the clients of its own
    // subsystem and of all the others.
    InstallStartupSlices(container);
}

void InstallItemHandlers(Container& container) {
    ServicesWiring::InstallItemHandlers(container);
    MasterpiecesWiring::InstallItemHandlers(container);
}

void InstallControllers(Container& container) {
    // This is where the level-up order described above is settled: engagement is second and
    // masterpieces third, with world sixth and auth seventh. Swapping two lines changes which
    // controller hears a level-up first, though everything still compiles.
    ServicesWiring::InstallControllers(container);
    EngagementWiring::InstallControllers(container);
    MasterpiecesWiring::InstallControllers(container);
    BackendWiring::InstallControllers(container);
    StateWiring::InstallControllers(container);
    WorldWiring::InstallControllers(container);
    AuthWiring::InstallControllers(container);
    ProgressionWiring::InstallControllers(container);
    EconomyWiring::InstallControllers(container);
    ChainWiring::InstallControllers(container);
}

void InstallHudViews(Container& container) {
    // Resolves the scene at once, during installation, so the Scene must already be in the
    // container when this phase begins. GameInitializer is bound ahead of the HUD views, although
    // its constructor takes some views; they are looked up when it is created, not on this line.
    container.Resolve<Scene>().BindComponent<GameInitializer>();
    InterfaceWiring::InstallHudViews(container);
    TownWiring::InstallHudViews(container);
    EconomyWiring::InstallHudViews(container);
}

void InstallInterfaceUtilities(Container& container) {
    AppWiring::InstallInterfaceUtilities(container);
    InterfaceWiring::InstallInterfaceUtilities(container);
    WorldWiring::InstallInterfaceUtilities(container);
}

void InstallFactories(Container& container) {
    EngagementWiring::InstallFactories(container);
    MasterpiecesWiring::InstallFactories(container);
    StateWiring::InstallFactories(container);
    InterfaceWiring::InstallFactories(container);
    TownWiring::InstallFactories(container);
    WorldWiring::InstallFactories(container);
    AuthWiring::InstallFactories(container);
    ProgressionWiring::InstallFactories(container);
    EconomyWiring::InstallFactories(container);
    ChainWiring::InstallFactories(container);
    // Factories are the one phase that bots take part in.
    BotsWiring::InstallFactories(container);
}

} // namespace

void InstallStartupSlices(Container& container) {
    // The slices keep an order of their own: backend and state lead and services close the list,
    // whereas services stand near the front in the phases above. Don't sort this list to match the
    // others.
    BackendWiring::InstallStartupSlices(container);
    StateWiring::InstallStartupSlices(container);
    WorldWiring::InstallStartupSlices(container);
    AuthWiring::InstallStartupSlices(container);
    ProgressionWiring::InstallStartupSlices(container);
    MasterpiecesWiring::InstallStartupSlices(container);
    EngagementWiring::InstallStartupSlices(container);
    EconomyWiring::InstallStartupSlices(container);
    ServicesWiring::InstallStartupSlices(container);
}

void InstallBindings(Container& container) {
    // The order of these calls is the binding order for the whole scene, so moving a phase moves
    // everything in it. For example, all models are bound before any client, and all clients
    // before any controller, whichever subsystem they come from.
    AppWiring::InstallSettings(container);
    BackendWiring::InstallErrorHandlers(container);
    InstallDataPersistingClients(container);
    InstallConverters(container);
    InstallRepositories(container);
    InstallModels(container);
    InstallClients(container);
    InstallItemHandlers(container);
    InstallControllers(container);
    // Phases that belong to a single subsystem, like this one and the next two, are called
    // directly and have no helper above.
    AppWiring::InstallSignals(container);
    ServicesWiring::InstallAdMediation(container);
    EngagementWiring::InstallNotificationConfiguration(container);
    InstallHudViews(container);
    InstallInterfaceUtilities(container);
    InterfaceWiring::InstallItemTemplates(container);
    InstallFactories(container);
    MasterpiecesWiring::InstallDeepLinks(container);
}

} // namespace Trelk::Core::inline Installers::GameInstaller
