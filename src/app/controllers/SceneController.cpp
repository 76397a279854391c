/*
 * Loads scenes one after another behind a loading canvas. Requests to load or reload pass through
 * BeginLoad, which records the target name at once and chains a coroutine onto the previous load.
 * That recorded name, not the engine's current one, decides whether a further request is a repeat
 * and which scene UnloadInactiveScenes keeps.
 */
#include "app/controllers/SceneController.h"

#include "app/controllers/ILoadingCanvas.h"
#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "platform/engine/Scenes.h"

namespace Trelk::Core::inline Controllers {

SceneController::SceneController(Scenes& scenes, ILoadingCanvas& loadingSceneCanvas)
    : _scenes(scenes), _loadingSceneCanvas(&loadingSceneCanvas) {}

const std::string& SceneController::ActiveSceneName() {
    if (_activeSceneName.empty()) {
        _activeSceneName = _scenes.ActiveName();
    }
    return _activeSceneName;
}

void SceneController::LoadScene(const std::string& sceneName, bool loadAdditive) {
    if (ActiveSceneName() != sceneName) {
        BeginLoad(sceneName, loadAdditive);
    }
}

void SceneController::ReloadScene() {
    // A reload asked for during a load is dropped, not queued.
    if (!IsLoading()) {
        BeginLoad(ActiveSceneName(), false);
    }
}

void SceneController::UnloadInactiveScenes() {
    for (const auto& name : _scenes.LoadedNames()) {
        if (name != ActiveSceneName()) {
            _scenes.Unload(name);
        }
    }
    _loadingSceneCanvas->Hide();
}

void SceneController::BeginLoad(const std::string& sceneName, bool loadAdditive) {
    Loader::Clear();
    _activeSceneName = sceneName;
    // The previous task is passed on before the assignment replaces it, so loads queue: if B is
    // requested while A loads, B first waits for A.
    _latestLoad = LogExceptionIfFaulted(Load(sceneName, loadAdditive, _latestLoad));
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// or change across a co_await.
Task<> SceneController::Load(std::string sceneName, bool loadAdditive, Task<> earlierLoad) {
    co_await WhenDone(earlierLoad);
    _loadingSceneCanvas->Show();
    const SceneLoad load = _scenes.Load(sceneName, loadAdditive ? Scenes::Mode::Additive : Scenes::Mode::Single);
    co_await WaitUntil(
        [&] {
            _loadingSceneCanvas->OnLoadingProgress(load.Progress());
            return load.IsDone();
        },
        Life());
    co_await load.Done;
    // The main scene has a start-up to do first, and ends it with UnloadInactiveScenes.
    if (sceneName != GameScene::MainScene) {
        _loadingSceneCanvas->Hide();
    }
}

} // namespace Trelk::Core::inline Controllers
