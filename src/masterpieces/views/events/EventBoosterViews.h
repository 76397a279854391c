/*
 * Declares the tier row, the booster hut modal that creates and highlights such rows, and the
 * button for the displayed event. The modal is handed its event through Initialize and keeps the
 * matching booster and its definition as shared models that may be null. Subscriptions to the
 * booster hang on a lifetime of their own, so one booster can be exchanged for another while the
 * modal stays open. The button needs no such call: it takes its event from the collection when it
 * awakes.
 */
#pragma once

#include "masterpieces/models/EventModel.h"
#include "platform/engine/Component.h"
#include "ui/views/controls/ButtonView.h"

namespace Trelk {
class Application;
class Device;
class SignalBus;
} // namespace Trelk

namespace Trelk::Core::inline Models {
class AccountModel;
class EventBoosterModel;
class EventCollectionModel;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class AccountClient;
class OnChainResourceClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Controllers {
class EventController;
class WalletController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// One booster tier: how many collectibles earn how many event workers.
class EventBoostAmountRowView : public Component {
public:
    void Initialize(int ownedAmount, int extraWorkers, int maxExtraWorkers);
    void SetHighlighted(bool highlighted) const;

    // Read by the modal to find the row that matches the claimed amount; 0 until Initialize has
    // run.
    int BoostAmount = 0;

private:
    Child<Text> _ownedText{this, "ownedText"};
    Child<Text> _extraWorkersText{this, "extraWorkersText"};
    Setting<float> _notHighlightedAlpha{this, "notHighlightedAlpha", 0.4f};
    Setting<float> _highlightedAlpha{this, "highlightedAlpha", 1};
};

/// The booster hut's modal: the event's tiers, the player's collectibles, and the claim of the workers.
class EventBoosterHutModalView : public Component {
public:
    // The services are held as references and must outlive the modal, including its tasks still
    // under way.
    EventBoosterHutModalView(AccountClient& accountClient, AccountModel& account, EventController& events,
                             WalletController& wallets, EventCollectionModel& eventCollection, ModalFactory& modals,
                             OnChainResourceClient& onChainResourceClient, Application& application, Device& device);

    // Meant to run once per modal: it appends rows without clearing earlier ones and adds
    // subscriptions that last as long as the modal.
    void Initialize(std::shared_ptr<EventModel> eventModel);
    Task<> ClaimBooster();
    /// Opens the identity provider's page in the browser; the return to the game refreshes the account.
    Task<> ConnectFSLId();
    // Destroys the component rather than hiding it, so reopening takes a new instance and a new
    // Initialize.
    void Close() const { Destroy(); }

private:
    // Replaces the booster followed so far; calling it again with another model is fine.
    void Follow(const std::shared_ptr<EventBoosterModel>& booster);
    void HandleBoosterClaimedChanged(bool claimed);
    // Sets the collectible elements, the count and the claim button together, so that they cannot
    // contradict each other.
    void InitializeWithNftsAmount(int totalNfts, bool isClaimed) const;
    void UpdateEventBoostAmountRowsSelection() const;
    Task<> UpdateConnectButton();
    Task<> RefreshAfterReturn();

    AccountClient& _accountClient;
    AccountModel& _accountModel;
    EventController& _eventController;
    WalletController& _walletController;
    EventCollectionModel& _eventCollection;
    ModalFactory& _modalFactory;
    OnChainResourceClient& _onChainResourceClient;
    Application& _application;
    Device& _device;
    Setting<Template> _eventBoostAmountRowPrefab{this, "eventBoostAmountRowPrefab"};
    // {0} takes the number of collectibles, so 12 gives "You own 12 Pelloks".
    Setting<std::string> _totalOfNftsTextTemplate{this, "totalOfNftsTextTemplate", "You own {0} Pelloks"};
    Child<> _claimBoostButton{this, "claimBoostButton"};
    Child<> _connectFSLButton{this, "connectFSLButton"};
    Child<> _boostAmountContainer{this, "boostAmountContainer"};
    // Shown when the count is above zero; the group below shows in the opposite case.
    Children<> _ownNftsElements{this, "ownNftsElements"};
    Children<> _noNftsElements{this, "noNftsElements"};
    Child<Text> _totalOfNftsText{this, "totalOfNftsText"};
    Setting<Sprite> _lockedSprite{this, "lockedSprite", Sprite("buildings/booster_hut")};
    Setting<Sprite> _unlockedSprite{this, "unlockedSprite", Sprite("buildings/booster_hut_active")};
    Child<Image> _buildingImage{this, "buildingImage"};
    // One row per tier, in the order of the event definition; empty when the event offers no
    // booster.
    std::vector<Ref<EventBoostAmountRowView>> _eventBoostAmountRows;
    // Null until a booster with this event's id turns up, so the methods that can run earlier
    // check it first.
    std::shared_ptr<EventBoosterModel> _eventBoosterModel;
    // May stay null if the collection knows no definition for the event's skin.
    std::shared_ptr<EventDefinitionModel> _eventDefinition;
    std::shared_ptr<EventModel> _eventModel;
    // Turns true when the provider's page is about to open and makes a return of focus refresh the
    // account.
    bool _updateEventBoosts = false;
    // Nested in the component's lifetime: Follow resets it to drop the old booster's
    // subscriptions, while those bound to Life() carry on.
    Lifetime _booster{Life()};
};

/// Shows whether the displayed event is live or when it starts, and leads to its land plot.
class EventButtonView : public Component {
public:
    EventButtonView(EventCollectionModel& events, TimeProvider& time, SignalBus& signalBus)
        : _eventCollection(events), _timeProvider(time), _signalBus(signalBus) {}

    void OnButtonClicked() const;

private:
    void Awake() override;
    void Update() override;

    EventCollectionModel& _eventCollection;
    TimeProvider& _timeProvider;
    SignalBus& _signalBus;
    Child<Text> _infoText{this, "infoText"};
    Child<> _button{this, "button"};
    // Null while no event is displayed; Update and OnButtonClicked then do nothing.
    std::shared_ptr<EventModel> _currentEvent;
    Ref<ButtonView> _buttonView;
};

} // namespace Trelk::Core::inline Views
