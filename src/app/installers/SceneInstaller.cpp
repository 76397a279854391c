#include "app/installers/SceneInstaller.h"

#include "app/clients/DataPersistingClient.h"
#include "app/installers/GameInstaller.h"
#include "app/installers/ProjectContext.h"
#include "app/installers/ProjectInstaller.h"
#include "app/utils/TrelkInput.h"
#include "platform/engine/Application.h"
#include "platform/kits/Device.h"
#include "platform/localisation/Texts.h"

namespace Trelk::Core::inline Installers {
namespace {

/// A scene is the template of its name in scenes/, with the bindings that `install` makes.
void Define(Scenes& scenes, const std::string& name, void (*install)(Container&) = nullptr) {
    scenes.Define({name, Template("scenes/" + name), [install](Scene& scene) {
                       if (scene.Name() != GameScene::InitScene) {
                           scene.Services().Resolve<ProjectContext>().Run();
                       }
                       if (install) {
                           install(scene.Services());
                       }
                   }});
}

/// `GameInstaller` and the installers beside it.
void InstallMainScene(Container& container) {
    AudioInstaller::InstallBindings(container);
    GameInstaller::InstallBindings(container);
}

void DefineScenes(Scenes& scenes) {
    Define(scenes, GameScene::InitScene);
    Define(scenes, GameScene::MainScene, InstallMainScene);
    Define(scenes, GameScene::LoginScene);
    Define(scenes, GameScene::PendrelLoginScene);
    Define(scenes, "SkillTreeScene");
struct SceneEntry {
    const char* Name;
    void (*Install)(Container&) = nullptr;
};

/// Every scene that the game can begin with; the last ones are the developers' own.
constexpr SceneEntry SceneList[] = {
    {GameScene::InitScene},  {GameScene::MainScene, GameInstaller::InstallBindings},
    {GameScene::LoginScene}, {GameScene::PendrelLoginScene},
    {"SkillTreeScene"},      {"WorldMapGeneratorsScene"},
};

void DefineScenes(Scenes& scenes) {
    for (const auto& [name, install] : SceneList) {
        Define(scenes, name, install);
    }
}

} // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    std::ranges::transform(SceneList, std::back_inserter(names), &SceneEntry::Name);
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
