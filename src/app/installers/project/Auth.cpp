/*
 * Creates the loading canvas and loading status with the application's persistent node, then binds
 * the timer and scene controller. Application must already be resolvable, because it is needed at
 * once.
 */
#include "app/installers/ProjectInstaller.h"

#include "app/controllers/SceneController.h"
#include "app/installers/BindFocusListener.h"
#include "app/utils/Timer.h"
#include "app/views/LoadingSceneCanvasView.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {

void InstallAuth(Container& container) {
    const Node persistent = container.Resolve<Application>().Persistent();
    container.BindReference(*Template("app/LoadingCanvas").Instantiate<LoadingSceneCanvasView>(container, persistent));
    Template("app/LoadingStatus").Instantiate(container, persistent);
    BindFocusListener<Timer>(container).As<ITimer>();
    container.Bind<SceneController>();
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
