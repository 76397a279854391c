#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Models {
class AuthUserModel;
struct BuildConfigurationReferences;
struct LinksConfiguration;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class NotificationController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// Asks whether the player wants push messages. Either answer goes on to the device's own question.
class NotificationPermissionView : public Component {
public:
    explicit NotificationPermissionView(NotificationController& notifications) : _notifications(notifications) {}

    void Initialize() {}
    Task<> RequestPermission() { return Close(); }
    Task<> Close();

private:
    NotificationController& _notifications;
};

/// Asks for a rating in the store.
class RateUsModalView : public Component {
public:
    RateUsModalView(ModalFactory& modals, Device& device, const LinksConfiguration& links)
        : _modals(modals), _device(device), _links(links) {}

    void Initialize() {}
    void DoRate();
    Task<> Cancel();
    void Close() { Destroy(); }

private:
    ModalFactory& _modals;
    Device& _device;
    const LinksConfiguration& _links;
};

/// Offers to write to the team instead.
class FeedbackModalView : public Component {
public:
    FeedbackModalView(AuthUserModel& user, const BuildConfigurationReferences& build, Device& device,
                      const LinksConfiguration& links)
        : _user(user), _build(build), _device(device), _links(links) {}

    void Initialize() {}
    /// Leaves the modal open.
    void ProvideFeedback();
    void Close() { Destroy(); }

private:
    AuthUserModel& _user;
    const BuildConfigurationReferences& _build;
    Device& _device;
    const LinksConfiguration& _links;
};

} // namespace Trelk::Core::inline Views
