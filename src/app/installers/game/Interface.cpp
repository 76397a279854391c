/*
 * Binds the views of the running scene, so that services can ask for them by type. It resolves the
 * Scene as it runs, so the container must already know the scene it belongs to. The views go
 * through BindComponent on that scene, while the FocusChangeProvider is an ordinary service bound
 * to the container.
 */
#include "app/installers/GameInstaller.h"

#include "app/installers/BindFocusListener.h"
#include "app/utils/FocusChangeProvider.h"
#include "app/views/GameInitializer.h"
#include "economy/views/shop/ZibCoinDisplayView.h"
#include "platform/engine/Scenes.h"
#include "town/views/CameraView.h"
#include "town/views/PowerView.h"
#include "ui/views/effects/UIElementSpawner.h"
#include "ui/views/navigation/GameView.h"
#include "ui/views/progress/AccountLevelView.h"
#include "ui/views/resources/PlayerResourceBarView.h"
#include "world/views/map/HalvoraMapView.h"
#include "world/views/map/HalvoraUIView.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallInterface(Container& container) {
    container.Resolve<Scene>().BindComponent<GameInitializer>();
    // The provider subscribes to the focus at its creation; without Eager it would miss the
    // changes before its first use.
    BindFocusListener<FocusChangeProvider>(container).Eager();

    Scene& scene = container.Resolve<Scene>();
    scene.BindComponent<PlayerResourceBarView>();
    scene.BindComponent<AccountLevelView>();
    scene.BindComponent<PowerView>();
    scene.BindComponent<ZibCoinDisplayView>();
    // Bound as IMapCamera, so code that moves or reads the map's camera need not know the view.
    scene.BindComponent<CameraView>().As<IMapCamera>();
    scene.BindComponent<GameView>();
    scene.BindComponent<HalvoraMapView>();
    scene.BindComponent<HalvoraUIView>();
    scene.BindComponent<UIElementSpawner>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
