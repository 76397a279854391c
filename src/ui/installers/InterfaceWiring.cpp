/*
 * Groups the bindings of the shared interface into one function per kind, so that a composition
 * root can call each where it belongs. Most of them only pass the container on to the smaller
 * installers. The modal factory is bound both by InstallModalFactory and by InstallFactories,
 * while the canvas that modals hang on is bound only by the former.
 */
#include "ui/installers/InterfaceWiring.h"

#include "platform/di/Container.h"
#include "platform/engine/Scenes.h"
#include "ui/factories/ResourceFactory.h"
#include "ui/installers/ModalFactoryInstaller.h"
#include "ui/installers/RecipeTitleColorInstaller.h"
#include "ui/installers/WidgetInstallers.h"
#include "ui/models/FactorySpriteContainer.h"
#include "ui/models/PageModel.h"
#include "ui/views/effects/UIElementSpawner.h"
#include "ui/views/navigation/GameView.h"
#include "ui/views/progress/AccountLevelView.h"
#include "ui/views/resources/PlayerResourceBarView.h"

namespace Trelk::Core::inline Installers::InterfaceWiring {

void InstallModalFactory(Container& container) {
    ModalFactoryInstaller::InstallModalCanvas(container);
    ModalFactoryInstaller::InstallBindings(container);
}

void InstallModels(Container& container) {
    container.Bind<PageModel>().Eager();
}

void InstallItemTemplates(Container& container) {
    InstallResourceTemplates(container);
    StyleInstaller::InstallBindings(container);
}

void InstallFactories(Container& container) {
    container.Bind<FactorySpriteContainer>();
    RecipeTitleColorInstaller::InstallBindings(container);
    container.Bind<ResourceFactory>().Eager();
    // Binds the factory without a canvas, so "modalCanvas" must come from InstallModalFactory.
    ModalFactoryInstaller::InstallBindings(container);
    ItemInstaller::InstallBindings(container);
    OffscreenIndicatorsInstaller::InstallBindings(container);
}

void InstallHudViews(Container& container) {
    // The scene is resolved at once, so it must be bound before this runs; the same holds for
    // InstallInterfaceUtilities.
    Scene& scene = container.Resolve<Scene>();
    scene.BindComponent<PlayerResourceBarView>();
    scene.BindComponent<AccountLevelView>();
}

void InstallInterfaceUtilities(Container& container) {
    Scene& scene = container.Resolve<Scene>();
    scene.BindComponent<GameView>();
    scene.BindComponent<UIElementSpawner>();
}

} // namespace Trelk::Core::inline Installers::InterfaceWiring

namespace Trelk::Core::inline Installers::ResourcesInstaller {

void InstallBindings(Container& container) {
    // Builds the icon container right away, which throws if there is no FIRE icon to fall back on.
    InstallIcons(container);
    InstallSpriteCache(container);
}

} // namespace Trelk::Core::inline Installers::ResourcesInstaller
