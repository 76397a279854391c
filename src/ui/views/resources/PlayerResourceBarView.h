#pragma once

#include "ui/views/lists/ReactiveListView.h"
#include "ui/views/resources/AccountResourceView.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AvailableResourceModel;
class IEventSchedule;
}

namespace Trelk::Core::inline Factories {
class ResourceFactory;
}

namespace Trelk::Core::inline Views {

/// The HUD's list of the resources that the player can use, and where flying resources land.
class PlayerResourceBarView : public ReactiveListView<std::shared_ptr<ResourceModel>, AccountResourceView> {
public:
    PlayerResourceBarView(ResourceFactory& resourceFactory, AvailableResourceModel& availableResourceModel,
                          AccountModel& accountModel, IEventSchedule& events);

    void Initialize();

    /// The symbol's row, the coin display for "COIN", and the bar itself for a symbol whose row is not in view.
    Node GetResourceTransform(const std::string& symbol) const;

private:
    using Model = std::shared_ptr<ResourceModel>;

    Ref<AccountResourceView> CreateRow(const Model& model) override;
    void OnRowAdded(const Ref<AccountResourceView>& row, const Model& model) override;
    bool OnRowRemoved(const Ref<AccountResourceView>& row, const Model& model) override;

    ResourceFactory& _resourceFactory;
    AvailableResourceModel& _availableResourceModel;
    AccountModel& _accountModel;
    IEventSchedule& _events;
    Child<> _zibCoinView{this, "zibCoinView"};
    std::map<std::string, Node> _views;
};

} // namespace Trelk::Core::inline Views
