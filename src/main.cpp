/*
 * Parses the command line, then sets up the game and runs it until the application ends, turning a
 * std::exception into a message on stderr and a failing exit code. Play depends on its order: the
 * data directory is settled before anything asks for a path in it, and a local sandbox fills in
 * the configuration's addresses before the game launches. A signal just sets a flag, which a
 * callback in the update loop turns into a request to close.
 */
#include "app/root/AppConfiguration.h"
#include "app/root/SceneInstaller.h"
#include "app/utils/CommandLine.h"
#include "platform/audio/Speakers.h"
#include "platform/engine/Application.h"
#include "platform/graphics/Sprite.h"
#include "platform/kits/DesktopDevice.h"
#include "platform/storage/Files.h"
#include "platform/wallet/StandIns.h"
#include "sandbox/Server.h"

#include <csignal>
#include <cstdio>

namespace {

using namespace Trelk;
using namespace Trelk::Core;

// A signal can interrupt the program at nearly any instruction, so the handler stores to this
// type, which the language allows there, and leaves the call on the application to the update
// loop.
volatile std::sig_atomic_t wasAskedToEnd = 0;

/// Ctrl+C and SIGTERM close the game as the window's button does. A second one ends it at once.
void CloseOnSignals(Application& application) {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int received) {
            wasAskedToEnd = 1;
            // Just the received number goes back to its default action, which for a repeated
            // Ctrl+C is to end the process even if the update loop hangs.
            std::signal(received, SIG_DFL);
        });
    }
    EveryUpdate(Forever(), [&application] {
        if (wasAskedToEnd) {
            // Cleared first, so that one signal makes one request and not one per update.
            wasAskedToEnd = 0;
            application.RequestClose();
        }
    });
}

int Play(const CommandLine& commandLine) {
    auto configuration = AppConfiguration::Load(commandLine.ConfigurationFile);
    if (commandLine.Account && configuration.HasBackend()) {
        throw std::invalid_argument("--account is for the sandbox, but a backend is configured");
    }
    if (const auto directory = commandLine.ChosenDataDirectory(DataDirectory())) {
        SetDataDirectory(*directory);
    }

    // Both outlive the application, whose last requests and links they serve.
    std::optional<Sandbox::Server> sandbox;
    DesktopDevice device;
    device.ApplicationVersion = HALVORA_VERSION;
    device.LaunchUrl = commandLine.LaunchUrl.value_or("");

    Application application(Application::Display::Window, "Halvora");
    Sprite::KeepDrawingsIn(CacheDirectory() + "/art");
    // Without the claim, a start through a link ends quietly with success, while a plain start
    // reports an error.
    if (!device.ClaimDataDirectory()) {
        return commandLine.LaunchUrl ? EXIT_SUCCESS
                                     : throw std::runtime_error("the game is already running on " + DataDirectory());
    }
    if (!configuration.HasBackend()) {
        // A ready-made town is linked to this device's own wallet app, so that its player can sign back in.
        sandbox.emplace(Sandbox::ServerOptions{
            .DataDirectory = DataPath("sandbox"),
            .Account = commandLine.Account.value_or("new"),
            .ReadyMadeWallet = Wallets::StandIns().AccountWith(Wallets::WalletConnectApp).GetAddress().ToString()});
        configuration.UseLocalBackend(sandbox->HttpUrl(), sandbox->SocketUrl());
    }

    LaunchGame(application, device, configuration, commandLine.Scene.value_or(GameScene::InitScene));
    const Speakers speakers(application.Project().Resolve<Mixer>());
    CloseOnSignals(application);
    return application.Run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto commandLine = CommandLine::Parse({argv + 1, argv + argc});
        if (commandLine.WantsHelp) {
            std::fputs(CommandLine::Usage, stdout);
            return EXIT_SUCCESS;
        }
        return Play(commandLine);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "halvora: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
