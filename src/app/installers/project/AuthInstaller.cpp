/*
 * Sets up what signing in needs: the loading screens, the Firebase wrapper, the controllers, the
 * Web3 bindings and the API client with its token provider. Templates are instantiated during the
 * call itself, so Application has to be bound beforehand, whereas the Firebase wrapper is
 * described by a factory.
 */
#include "app/installers/ProjectInstaller.h"

#include "app/controllers/SceneController.h"
#include "app/installers/BindFocusListener.h"
#include "app/utils/Timer.h"
#include "app/views/LoadingSceneCanvasView.h"
#include "auth/clients/FirebaseAuthWrapper.h"
#include "auth/clients/FirebaseDependencyInitializer.h"
#include "auth/controllers/AuthController.h"
#include "auth/controllers/BlockchainAccountService.h"
#include "auth/models/AuthUserModel.h"
#include "backend/clients/ApiClient.h"
#include "backend/clients/ApiTokenProvider.h"
#include "backend/utils/Harness.h"
#include "chain/installers/Web3Installer.h"
#include "platform/signin/SignInService.h"

namespace Trelk::Core::inline Installers::AuthInstaller {

void InstallBindings(Container& container) {
    const Node persistent = container.Resolve<Application>().Persistent();
    container.BindReference(*Template("app/LoadingCanvas").Instantiate<LoadingSceneCanvasView>(container, persistent))
        .As<ILoadingCanvas>();
    Template("app/LoadingStatus").Instantiate(container, persistent);
    BindFocusListener<Timer>(container).As<ITimer>();
    container.Bind<Harness>();
    container.Bind<AuthUserModel>();
    container.Bind<SignInService>();
    container.Bind<FirebaseDependencyInitializer>();
    // The wrapper comes from a static creation function instead of a constructor, hence the
    // factory. Its two dependencies are resolved when the factory runs, from the container passed
    // to it, so the lambda captures nothing.
    container.BindFactory<IFirebaseAuthWrapper>([](Container& from) {
        return FirebaseAuthFactory::CreateInstance(from.Resolve<SignInService>(),
                                                   from.Resolve<FirebaseDependencyInitializer>());
    });
    container.Bind<AuthController>();
    container.Bind<SceneController>();
    Web3Installer::InstallBindings(container);
    // Marked Eager, unlike the other services here, so it does not depend on some class asking for
    // it first.
    container.Bind<BlockchainAccountService>().Eager();
    container.Bind<ApiTokenProvider>();
    container.Bind<ApiClient>();
    Template("auth/ApprovalCanvas").Instantiate(container, persistent);
}

} // namespace Trelk::Core::inline Installers::AuthInstaller
