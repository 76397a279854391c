/*
 * Declares the overlay that brings together the claimable resource, the held amount and the
 * production rates of one storage. Initialize must run before the rest, as it supplies the area
 * and the controller; later changes of symbol, level or research reach the screen through
 * UpdateView.
 */
#pragma once

#include "town/views/plots/PlotUIView.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaModel;
class ResearchModel;
class ResearchTreeModel;
}

namespace Trelk::Core::inline Controllers {
class AbstractHalvoraController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

class AreaView;
class ClaimableStorageResourceView;
class StorageProductionUIView;

/// The overlay of an area's storage: what waits to be claimed, what the player holds, and the area's rates.
class StorageUIView : public PlotUIView {
public:
    StorageUIView(AccountModel& accountModel, ResearchTreeModel& researchTreeModel, ModalFactory& modalFactory);

    void Initialize(const Node& building, AreaView& areaView, AbstractHalvoraController& halvoraController);
    /// Empty while the area has no product.
    std::string Symbol() const;

    void HandleBuildingClick() override {}
    void DisableInteractions() override;
    Task<> OpenAssignResourceModal();

private:
    // Also handles the empty symbol: the old subscriptions are dropped and UpdateView hides the
    // overlay.
    void OnSymbolChanged(const std::string& symbol);
    void ShowAmount(double amount) const;
    void UpdateView() const;

    AccountModel& _accountModel;
    ResearchTreeModel& _researchTreeModel;
    ModalFactory& _modalFactory;

    Child<StorageProductionUIView> _storageProductionView{this, "storageProductionView"};
    Child<ClaimableStorageResourceView> _claimableView{this, "claimableView"};
    Child<Text> _storageAmountText{this, "storageAmountText"};
    Child<> _assignResourceIndicator{this, "assignResourceIndicator"};

    Ref<AreaView> _areaView;
    std::shared_ptr<AreaModel> _areaModel;
    // Not owned, and must outlive the view; it is read for amounts and level outside the player's
    // own world.
    AbstractHalvoraController* _halvoraController = nullptr;
    std::shared_ptr<ResearchModel> _researchModel;
    // Holds only what belongs to the current product, while subscriptions that last as long as the
    // view use Life().
    Lifetime _resourceSymbolSubscription{Life()};
};

} // namespace Trelk::Core::inline Views
