#pragma once

#include "platform/engine/Component.h"
#include "platform/numerics/Decimal.h"

namespace Trelk::Core::inline Models {
class ResourceModel;
}

namespace Trelk::Core::inline Views {

class ResourceView;

/// A field for an amount of one resource, with a button that enters all that is held.
class ResourceInputView : public Component {
public:
    ResourceInputView();

    void Initialize(const std::shared_ptr<ResourceModel>& resource);

    /// Whole units only.
    void SetInputAmount(const Decimal& inputAmount, bool notify = true) const;
    /// 0 for a text that is no number.
    Decimal GetInputAmount() const;
    bool HasEnough() const;

    Event<Decimal> OnAmountChanged;

private:
    void Awake() override;
    Decimal HeldAmount() const;

    Child<ResourceView> _resourceView{this, "resourceView"};
    Child<InputField> _inputField{this, "inputField"};
    OptionalChild<Button> _maxButton{this, "maxButton"};
    Setting<bool> _showMaxButton{this, "showMaxButton", true};
    std::shared_ptr<ResourceModel> _resourceModel;
};

} // namespace Trelk::Core::inline Views
