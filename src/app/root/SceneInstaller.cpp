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
    const char* Purpose;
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
    {GameScene::InitScene, "loading and signing in (the default)"},
    {GameScene::MainScene, "the town and every page of the game", InstallMainScene},
    {GameScene::LoginScene, "the choice of how to sign in"},
    {GameScene::PendrelLoginScene, "signing in with a partner's account"},
    {"SkillTreeScene", "the research tree on its own"},
    {"SignInTestScene", "the sign-in service alone: e-mail, anonymous and provider sign-in", nullptr, false},
    {"SocialEventsTestScene", "sends one standard event to the social-events service", nullptr, false},
    {"BalanceTestScene", "reads two test tokens' balances on the test network", nullptr, false},
    {"CameraTestScene", "a map camera that pans, glides and zooms within bounds"},
    {"NoiseTestScene", "a preview of 2D noise"},
    {"WorldMapGeneratorsScene", "the world map's terrain and player-base generators"},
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

std::string DescribeScenes() {
    std::string description = "\nScenes for --scene:\n";
    for (const auto& entry : SceneList) {
        description += fmt::format("  {:<22} {}\n", entry.Name, entry.Purpose);
    }
    return description;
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
