/*
 * Declares a view that holds the selected symbol and one subscription to that resource's amount,
 * both replaced on each selection.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/ObservableList.h"
#include "platform/reactive/Property.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class ResourceModel;
}

namespace Trelk::Core::inline Views {

/// The player's balance of the selected symbol.
class AccountResourceView : public Component {
public:
    explicit AccountResourceView(SignalBus& signalBus) : _signalBus(signalBus) {}

    // May be called once; a second call throws.
    void Initialize(const ObservableList<std::shared_ptr<ResourceModel>>& resources,
                    const Property<std::string>& selectedResource);
    void HandleClick() const;

private:
    void Follow(const std::shared_ptr<ResourceModel>& resource);

    SignalBus& _signalBus;
    bool _init = false;
    // Set before Follow runs, since its error text names the symbol.
    std::string _symbol;
    // Kept apart from the view's lifetime so that it can end earlier, on a new selection.
    Subscription _amountSub;
};

} // namespace Trelk::Core::inline Views
