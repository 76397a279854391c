#include "app/models/Configurations.h"
#include "auth/models/AuthUserModel.h"
#include "platform/text/Format.h"
#include "platform/text/Url.h"
#include "ui/views/controls/CopyTextView.h"
#include "ui/views/controls/Link.h"

namespace Trelk::Core::inline Views {

/// Puts the player's UID into the CopyTextView on its node.
class PlayerIdView : public Component {
public:
    explicit PlayerIdView(AuthUserModel& user) : _user(user) {}

private:
    void Start() override { GetNode().Require<CopyTextView>()->SetText(_user.UID.Value()); }

    AuthUserModel& _user;
};

HALVORA_COMPONENT(PlayerIdView);

/// Points the Link on its node at the player's page with the partner.
class VantryLinkView : public Component {
public:
    VantryLinkView(AuthUserModel& user, const BuildConfigurationReferences& build) : _user(user), _build(build) {}

private:
    void Awake() override {
        *GetNode().Require<Link>()->URL = Format(_build.VantryUrlTemplate, EscapeUrl(_user.UID.Value()));
    }

    AuthUserModel& _user;
    const BuildConfigurationReferences& _build;
};

HALVORA_COMPONENT(VantryLinkView);

} // namespace Trelk::Core::inline Views
