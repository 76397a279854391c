#pragma once

#include "app/controllers/SceneController.h"

#include <string>
#include <vector>

namespace Trelk {
class Application;
class Device;
} // namespace Trelk

namespace Trelk::Core::inline Models {
struct AppConfiguration;
}

namespace Trelk::Core::inline Installers {

/// The scenes that the game can begin with, in the order of their build index; `--help` describes each.
std::vector<std::string> SceneNames();

/// Puts the game into an application and asks for its first scene. The device must outlive the application.
/// Raises for a scene that does not exist.
void LaunchGame(Application& application, Device& device, const AppConfiguration& configuration,
                const std::string& firstScene = GameScene::InitScene);

} // namespace Trelk::Core::inline Installers
