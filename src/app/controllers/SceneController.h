#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"

namespace Trelk {
class Scenes;
}

namespace Trelk::Core::inline Controllers {

class ILoadingCanvas;

namespace GameScene {

inline constexpr auto InitScene = "InitScene";
inline constexpr auto LoginScene = "LoginScene";
inline constexpr auto MainScene = "MainScene";
inline constexpr auto PendrelLoginScene = "PendrelLoginScene";

} // namespace GameScene

/// Switches scenes behind the loading canvas. Loads run in the order they were asked for.
class SceneController : public Owner {
public:
    SceneController(Scenes& scenes, ILoadingCanvas& loadingSceneCanvas);

    /// The scene last asked for, loaded or not; before any request, the one that is loaded.
    const std::string& ActiveSceneName();

    bool IsLoading() const { return !_latestLoad.IsCompleted(); }

    /// Does nothing when that scene is the active one.
    void LoadScene(const std::string& sceneName, bool loadAdditive);
    /// Builds the active scene anew, in place of every loaded one.
    void ReloadScene();

    /// Ends the main scene's start-up: the scenes before it go, and so does the loading canvas.
    void UnloadInactiveScenes();

private:
    void BeginLoad(const std::string& sceneName, bool loadAdditive);
    Task<> Load(std::string sceneName, bool loadAdditive, Task<> earlierLoad);

    Scenes& _scenes;
    Ref<ILoadingCanvas> _loadingSceneCanvas;
    std::string _activeSceneName;
    Task<> _latestLoad;
};

} // namespace Trelk::Core::inline Controllers
