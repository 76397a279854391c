/*
 * Registers the factories that build the game's models and interface parts. A few are bound
 * directly, and the rest come from the installers of the feature modules, which are all handed the
 * same container. A module's own types therefore stay in its installer, and this list just names
 * the modules that take part.
 */
#include "app/installers/GameInstaller.h"

#include "auth/installers/AuthInstallers.h"
#include "bots/installers/DebugPanelInstaller.h"
#include "bots/installers/GameplayBotInstaller.h"
#include "economy/installers/EconomyInstallers.h"
#include "engagement/installers/EngagementInstallers.h"
#include "masterpieces/installers/MasterpieceInstallers.h"
#include "progression/installers/ProgressionInstallers.h"
#include "state/factories/PlotModelFactory.h"
#include "town/factories/PlotUIFactory.h"
#include "town/factories/ZibHutFactory.h"
#include "town/installers/HalvoraInstaller.h"
#include "town/installers/RecipeTitleColorInstaller.h"
#include "ui/factories/ResourceFactory.h"
#include "ui/installers/ModalFactoryInstaller.h"
#include "ui/installers/WidgetInstallers.h"
#include "world/installers/TownMapInstallers.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallFactories(Container& container) {
    // Created up front, as is the ResourceFactory below; the other direct bindings here wait for a
    // request.
    container.Bind<PlotModelFactory>().Eager();
    // Others see the hut factory as the source of hut definitions, through IZibHutDefinitions.
    container.Bind<ZibHutFactory>().As<IZibHutDefinitions>();
    // Needs a lambda because the constructor takes the HalvoraUIPrefabs as an explicit argument;
    // Create passes it on and lets the container supply the rest.
    container.BindFactory<PlotUIFactory>(
        [](Container& from) { return from.Create<PlotUIFactory>(HalvoraUIPrefabs()); });
    RecipeTitleColorInstaller::InstallBindings(container);
    container.Bind<ResourceFactory>().Eager();
    // ProjectInstaller makes this call too, on the project's container and after installing the
    // modal canvas. Here the bindings are made for this container, without another canvas.
    ModalFactoryInstaller::InstallBindings(container);
    ItemInstaller::InstallBindings(container);
    OffscreenIndicatorsInstaller::InstallBindings(container);
    HalvoraInstaller::InstallBindings(container);
    LandPlotInstaller::InstallBindings(container);
    PlayerBaseInstaller::InstallBindings(container);
    WorkshopInstaller::InstallBindings(container);
    ProficiencyInstaller::InstallBindings(container);
    ResearchInstaller::InstallBindings(container);
    AvatarInstaller::InstallBindings(container);
    LinkedServicesInstaller::InstallBindings(container);
    ExchangeInstaller::InstallBindings(container);
    GameplayBotInstaller::InstallBindings(container);
    WorldMapInstaller::InstallBindings(container);
    MasterpieceInstaller::InstallBindings(container);
    VaultInstaller::InstallBindings(container);
    BankInstaller::InstallBindings(container);
    DebugPanelInstaller::InstallBindings(container);
    QuestFactoryInstaller::InstallBindings(container);
}

} // namespace Trelk::Core::inline Installers::GameInstaller
