#pragma once

#include "app/root/AppConfiguration.h"
#include "platform/kits/Device.h"
#include "support/Stage.h"
#include "support/TestSandbox.h"

namespace Trelk::Testing {

/// The whole game, on a fresh device, against a sandbox of its own. Before each frame the network settles, so
/// that virtual time never runs ahead of a reply.
///
///     TEST_F(Game, …) { Launch("mid"); Tap("…"); Sync(); EXPECT_EQ(Backend().Balance("MUD"), …); }
class Game : public Stage {
protected:
    Game() { ThisDevice.PushToken = "device-push-token"; }
    ~Game() override;

    /// Starts the game and waits for the town. A new player gets the ready-made account "new", "mid" or "late".
    void Launch(const std::string& account = "new");
    /// Starts the game, or starts it again, and waits for nothing.
    void Boot(const std::string& scene = "InitScene");
    /// Raises, with what the screen reads, when no start-up of the main scene comes to its end.
    void WaitForTown();
    bool IsInTown();
    /// Closes what a failure has left on the screen, as a player would, until the town is back and synced. Raises,
    /// with what the screen reads, when it does not come back.
    void ReturnToTown();
    /// Sends what is queued, quits, and launches again on the same device.
    void Restart();

    /// Sends the queued actions, and waits until every reply and push has been handled.
    void Sync();
    /// After a fresh account update and a settled sync, each balance that the client shows is the server's.
    void ExpectBalancesAgree(std::string_view when = "");

    /// The sandbox, with its fault switches. The first call starts it: `account` counts only then.
    TestSandbox& Backend(const std::string& account = "new");

    /// A service of the main scene, or of the project while that is not loaded.
    template <class T>
    T& Resolve() {
        return Services().Resolve<T>();
    }
    Container& Services();
    std::string Uid();

    /// Taps the world tab, claims the player's spot on the map and closes its celebration.
    void OpenMapAndCelebrate();

    void SetFocus(bool hasFocus);
    /// What the device says of its network.
    void SetOnline(bool isOnline);

    /// Puts one of the player's buildings at that level on the server; the game sees it after a restart.
    void SetBuildingLevel(const std::string& type, int level);

    /// The entries that a local kit has written: "analytics", "social", "ads" or "errors".
    std::vector<Json> Reports(std::string_view journal) const;
    /// The parameters of each analytics event with that name, as `{"key": {"<type>": value}}`.
    std::vector<Json> Tracked(std::string_view eventName) const;

    /// Both may be changed before the launch. The device has a push service that the player has allowed.
    Device ThisDevice;
    /// The player of this device has answered the request for a rating, so that it covers no other screen.
    bool HasAnsweredRating = true;
    Core::AppConfiguration Configuration = Core::AppConfiguration::Load();
    /// A ready-made account is linked to this device's WalletConnect wallet, as in the game, unless a test that
    /// needs that wallet free says otherwise; read when the sandbox starts.
    bool ReadyMadeWalletIsThisDevices = true;
    /// The sandbox's content, when it is not the game's own; read when the sandbox starts.
    std::string ContentDirectory;

private:
    void BeforeFrame() override;

    std::optional<TestSandbox> _sandbox;
    DateTime _lastTick;
};

} // namespace Trelk::Testing
