#pragma once

#include "platform/kits/Journal.h"
#include "platform/reactive/Lifetime.h"

namespace Trelk {

/// The kit that receives marketing events.
class ISocialEventsKit {
public:
    virtual ~ISocialEventsKit() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    /// Tells the service that the application was opened.
    virtual void ActivateApp() = 0;
    /// `parameters` is an object, or null.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Json& parameters) = 0;
};

/// Writes each event to the journal "social".
class LocalSocialEventsKit : public ISocialEventsKit, public Owner {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Json& parameters) override;

private:
    Journal _journal{"social"};
    bool _isInitialized = false;
};

} // namespace Trelk
