#pragma once

#include "platform/di/Container.h"
#include "platform/reactive/Event.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Controllers {

/// Delivers the event access codes that reach the game.
class IUniversalLinkHandler {
public:
    virtual ~IUniversalLinkHandler() = default;

    virtual Subscription SubscribeToCode(const LifetimeToken& owner,
                                         std::function<void(const std::string&)> callback) = 0;
    /// An empty code is ignored.
    virtual void SetCode(const std::string& code) = 0;
};

/// Takes the codes from deep links: the one that opened the game, and those that arrive while it runs.
class UniversalLinkHandler : public IUniversalLinkHandler, public IInitializable, public Owner {
public:
    explicit UniversalLinkHandler(Device& device) : _device(device) {}

    void Initialize() override;
    Subscription SubscribeToCode(const LifetimeToken& owner, std::function<void(const std::string&)> callback) override;
    void SetCode(const std::string& code) override;

private:
    void HandleUniversalLink(const std::string& url);

    Device& _device;
    Event<std::string> _onCodeReceived;
};

} // namespace Trelk::Core::inline Controllers
