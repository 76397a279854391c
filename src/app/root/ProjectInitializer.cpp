/*
 * Decides where the player goes from the first scene: back into a stored session, to a login
 * scene, or through a first login. Start() starts the project's services through ProjectContext,
 * then hands over to Init(), which picks the route, and ResumeSession() checks that a stored
 * session still holds. A failure ends in OfferAnotherTry(), which can reload the scene and so lead
 * back to Start(). ProjectContext remembers across such reloads that the services have started,
 * and that memory is what tells a restart from a first run.
 */
#include "app/controllers/SceneController.h"
#include "app/root/ProjectContext.h"
#include "app/utils/DeviceUtils.h"
#include "app/utils/Localization.h"
#include "auth/clients/IFirebaseAuthWrapper.h"
#include "auth/controllers/AuthController.h"
#include "auth/controllers/BlockchainAccountService.h"
#include "auth/models/AuthUserModel.h"
#include "backend/utils/ErrorHandlers.h"
#include "platform/engine/Scenes.h"

namespace Trelk::Core::inline Views {

/// Starts the project's services and the sign-in. The main scene follows from being signed in.
class ProjectInitializer : public Component {
public:
    // The query parameter is looked up only when no UID is stored, so a returning player's link
    // does not change the route.
    static constexpr auto REF_ID_PARAM = "ref-id";

    // The error handler builder is held by shared pointer and kept alive from here; the other
    // services are borrowed and must outlive the component.
    ProjectInitializer(ProjectContext& sceneContext, Device& device, Scenes& scenes, SceneController& sceneController,
                       IFirebaseAuthWrapper& auth, AuthController& authController, AuthUserModel& authUserModel,
                       BlockchainAccountService& blockchainAccountService, std::shared_ptr<ErrorHandlerBuilder> errors)
        : _sceneContext(sceneContext),
          _device(device),
          _scenes(scenes),
          _sceneController(sceneController),
          _auth(auth),
          _authController(authController),
          _authUserModel(authUserModel),
          _blockchainAccountService(blockchainAccountService),
          _errors(std::move(errors)) {}

private:
    void Start() override {
        _device.KeepScreenAwake();
        // Must be read before Run(), which sets the flag. Read afterwards it would be true even on
        // the first start, and each launch would count as a restart.
        const bool isRestart = _sceneContext.HasRun();
        _sceneContext.Run();
        // The task is not awaited, so Init() has to deal with its own failures; no caller is
        // waiting to catch them.
        Init(isRestart);
    }

    Task<> Init(bool isRestart) {
        try {
            // The answer is not looked at: the sign-in goes on whether or not tracking is allowed,
            // but waits until the request is finished.
            co_await _device.RequestTrackingAuthorization();
            if (!_authUserModel.UID.Value().empty()) {
                co_await ResumeSession(isRestart);
            } else if (WebUtils::GetQueryParameter(_device, REF_ID_PARAM) == "pendrel") {
                _scenes.Load(GameScene::PendrelLoginScene);
            } else {
                co_await _authController.UserFirstLogin();
            }
        } catch (const TaskCanceledException&) {
            // Cancellation is passed on before the broader handler can log it or show the player
            // an error.
            throw;
        } catch (const std::exception&) {
            Log::Exception();
            // A coroutine cannot await inside a catch block, so this is a plain call. The
            // exception is captured here, while it is still the current one.
            OfferAnotherTry(std::current_exception());
        }
    }

    Task<> ResumeSession(bool isRestart) {
        // The stored UID may have outlived the session, and then nothing else would leave this scene.
        if (!co_await _auth.GetCurrentUser()) {
            _sceneController.LoadScene(GameScene::LoginScene, false);
            co_return;
        }
        _blockchainAccountService.PostLoginProcess();
        // On a restart Run() has started nothing, so the state has to be announced from here; on a
        // first run this step is skipped.
        if (isRestart) {
            // Announces the signed-in state again, which is what loads the main scene.
            co_await _auth.RefreshIdToken();
        }
    }

    void OfferAnotherTry(const std::exception_ptr& error) {
        // Once another scene is active the failure is just logged, since reloading would throw
        // away the scene the player has reached. In the first scene, a retry runs Start() again
        // with HasRun() true, so isRestart is true.
        if (_sceneController.ActiveSceneName() == GameScene::InitScene) {
            _errors->SetAction(Life(), [this] { _sceneController.ReloadScene(); })
                .GetErrorHandler()
                ->TryToHandle(error, Localization::GetLocalizedString("startup_sign_in_failed"),
                              Localization::GetLocalizedString("startup_failed"));
        }
    }

    ProjectContext& _sceneContext;
    Device& _device;
    Scenes& _scenes;
    SceneController& _sceneController;
    IFirebaseAuthWrapper& _auth;
    AuthController& _authController;
    AuthUserModel& _authUserModel;
    BlockchainAccountService& _blockchainAccountService;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
};

HALVORA_COMPONENT(ProjectInitializer);

} // namespace Trelk::Core::inline Views
