#include "app/root/SceneInstaller.h"

#include "app/clients/DataPersistingClient.h"
#include "app/installers/AppWiring.h"
#include "app/root/GameInstaller.h"
#include "app/root/ProjectContext.h"
#include "app/root/ProjectInstaller.h"
#include "app/utils/TrelkInput.h"
#include "platform/engine/Application.h"
#include "platform/kits/Device.h"
#include "platform/localisation/Texts.h"

namespace Trelk::Core::inline Installers {
namespace {

/// A scene that `--scene` may begin with: the template of its name in scenes/, with the bindings that `Install` makes.
struct SceneEntry {
    const char* Name;
    void (*Install)(Container&) = nullptr;
    /// A scene for trying one service alone leaves the project's services unstarted, so that signing in there
    /// leads to nothing else.
    bool StartsTheGame = true;
};

/// `GameInstaller` and the installers beside it.
void InstallMainScene(Container& container) {
    AudioInstaller::InstallBindings(container);
    GameInstaller::InstallBindings(container);
}

/// Every scene of the game, one line each, in the order of their build index.
const SceneEntry SceneList[] = {
    {GameScene::InitScene},
    {GameScene::MainScene, InstallMainScene},
    {GameScene::LoginScene},
    {GameScene::PendrelLoginScene},
    {"SkillTreeScene"},
    {"SignInTestScene", nullptr, false},
    {"SocialEventsTestScene", nullptr, false},
    {"BalanceTestScene", nullptr, false},
    {"CameraTestScene"},
    {"NoiseTestScene"},
    {"WorldMapGeneratorsScene"},
};

void DefineScenes(Scenes& scenes) {
    for (const auto& entry : SceneList) {
        scenes.Define({entry.Name, Template(fmt::format("scenes/{}", entry.Name)), [entry](Scene& scene) {
                           if (scene.Name() != GameScene::InitScene && entry.StartsTheGame) {
                               scene.Services().Resolve<ProjectContext>().Run();
                           }
                           if (entry.Install) {
                               entry.Install(scene.Services());
                           }
                       }});
    }
}

} // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : SceneList) {
        names.emplace_back(entry.Name);
    }
    return names;
}

void LaunchGame(Application& application, Device& device, const AppConfiguration& configuration,
                const std::string& firstScene) {
    Texts::Locale().Subscribe(Forever(), [&application] { application.SetTexts(Texts::Get); });
    TrelkInput::UsePlatform(device.IsMobile());

    Container& project = application.Project();
    project.BindReference(device);
    project.Bind<ProjectContext>();
    ProjectInstaller::InstallBindings(project, configuration);
    Texts::Select(project.Resolve<Preferences>().GetString(DataPersistingConfig::SelectedLocale));

    DefineScenes(application.GetScenes());
    application.GetScenes().Load(firstScene);
}

} // namespace Trelk::Core::inline Installers
