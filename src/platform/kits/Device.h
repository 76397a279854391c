#pragma once

#include "platform/async/Task.h"

#include <string>
#include <vector>

namespace Trelk {

enum class DevicePlatform { Desktop, Android, IOS, Web };

/// The machine and the installation that the game runs on. This base touches nothing outside the process and
/// remembers what it was asked to do, so a test sets its facts and reads its records.
class Device {
public:
    Device() {
        LinkActivated.Subscribe(_life, [this](const std::string& url) { _latestLink = url; });
    }
    virtual ~Device() = default;

    DevicePlatform Platform = DevicePlatform::Desktop;
    std::string OperatingSystem = "Linux";
    int SystemMemoryMb = 8192;
    std::string ApplicationVersion = "1.0.0";
    /// The token of the device's push service, once it has one; a desktop has none.
    std::string PushToken;
    /// How far notches and system bars reach into the screen, in logical pixels.
    struct Insets {
        float Top = 0;
        float Bottom = 0;
        float Left = 0;
        float Right = 0;
    } UnsafeEdges;
    /// The link that started the application, or empty.
    std::string LaunchUrl;

    /// A link that arrives while the application runs.
    Event<std::string> LinkActivated;
    /// Asks the page that hosts a web build to load itself again.
    Event<> PageReloadRequested;

    /// The latest link that reached the application, which at first is the one that started it.
    const std::string& CurrentUrl() const { return _latestLink.empty() ? LaunchUrl : _latestLink; }

    bool IsMobile() const { return Platform == DevicePlatform::Android || Platform == DevicePlatform::IOS; }
    bool IsWeb() const { return Platform == DevicePlatform::Web; }

    /// Hands an http, https or mailto address to the system. Any other is refused with a warning.
    void OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    virtual std::string Clipboard() const { return _clipboard; }
    virtual void SetClipboard(const std::string& text) { _clipboard = text; }

    /// Ends when the player has answered the system's question about tracking; at once where it has none.
    virtual Task<> RequestTrackingAuthorization() { return {}; }

    /// Stops the screen from dimming, where the system lets an application ask for that.
    void KeepScreenAwake() { _keepsScreenAwake = true; }
    bool KeepsScreenAwake() const { return _keepsScreenAwake; }

protected:
    virtual void Open(const std::string& url) { _openedUrls.push_back(url); }

private:
    std::vector<std::string> _openedUrls;
    std::string _clipboard;
    bool _keepsScreenAwake = false;
    std::string _latestLink;
    Lifetime _life;
};

} // namespace Trelk
