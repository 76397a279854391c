#pragma once

#include "platform/engine/Component.h"
#include "ui/models/StyleContainer.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class ResourceModel;
class ResourceV2Model;
}

namespace Trelk::Core::inline Views {

class ResourceRenderer;

/// Keeps the ResourceRenderer of its node up with a resource, and can colour it as a cost.
class ResourceView : public Component {
public:
    ResourceView(AccountModel& accountModel, const StyleContainer& styles)
        : _accountModel(accountModel), _styles(styles) {}

    void Initialize(const std::shared_ptr<ResourceModel>& resource);
    void Initialize(const std::shared_ptr<ResourceV2Model>& resource);
    void SetRoundToCeiling(bool roundToCeiling) const;
    void SetIconOpacity(float opacity) const;
    StyleConfig GetResourceStyle(const std::shared_ptr<ResourceModel>& resource) const;

private:
    void RequireUnbound() const;
    void Show(const std::shared_ptr<ResourceModel>& resource) const;
    ResourceRenderer& Renderer() const;

    AccountModel& _accountModel;
    const StyleContainer& _styles;
    /// Colours the amount by whether the account holds that much.
    Setting<bool> _updateWithAccountResources{this, "updateWithAccountResources", false};
    bool _init = false;
};

} // namespace Trelk::Core::inline Views
