/*
 * Drives the booster hut modal, its tier rows and the button that leads to the displayed event.
 * The modal's Initialize draws an empty state, then builds the rows and waits for the booster
 * whose event id matches; from then on changes to that booster's claim and amount redraw the
 * modal. Claiming does not touch the looks itself but leaves that to these subscriptions. Linking
 * an account sets a flag before the browser opens, and the next return of focus uses it to fetch
 * the account again. The event button works by polling instead: it remembers the current event and
 * compares its times with the clock on each update.
 */
#include "masterpieces/views/events/EventBoosterViews.h"

#include "app/signals/Signals.h"
#include "app/utils/Loader.h"
#include "app/utils/Localization.h"
#include "app/utils/Utils.h"
#include "auth/controllers/WalletController.h"
#include "backend/models/TimeProvider.h"
#include "chain/clients/OnChainResourceClient.h"
#include "masterpieces/controllers/EventController.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/engine/Application.h"
#include "platform/kits/Device.h"
#include "platform/text/Format.h"
#include "platform/text/Url.h"
#include "state/clients/AccountClient.h"
#include "state/models/AccountModel.h"
#include "state/models/EventBoosterModel.h"
#include "ui/factories/CommonModals.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Views {

// The names after a type are public methods callable without arguments; renaming such a method
// means renaming it here too.
HALVORA_COMPONENT(EventBoostAmountRowView);
HALVORA_COMPONENT(EventBoosterHutModalView, ClaimBooster, ConnectFSLId, Close);
HALVORA_COMPONENT(EventButtonView, OnButtonClicked);

void EventBoostAmountRowView::Initialize(int ownedAmount, int extraWorkers, int maxExtraWorkers) {
    // Kept as a number besides the text, because the selection later compares it with the
    // booster's amount.
    BoostAmount = extraWorkers;
    GetNode().SetName("BoostTier_" + std::to_string(ownedAmount));
    _ownedText.SetText(std::to_string(ownedAmount));
    _extraWorkersText.SetText(Localization::GetLocalizedString("booster_hut.workers", extraWorkers, maxExtraWorkers));
}

// With the default settings a highlighted row is fully opaque and the others are drawn at 0.4.
void EventBoostAmountRowView::SetHighlighted(bool highlighted) const {
    GetNode().SetOpacity(highlighted ? *_highlightedAlpha : *_notHighlightedAlpha);
}

EventBoosterHutModalView::EventBoosterHutModalView(AccountClient& accountClient, AccountModel& account,
                                                   EventController& events, WalletController& wallets,
                                                   EventCollectionModel& eventCollection, ModalFactory& modals,
                                                   OnChainResourceClient& onChainResourceClient,
                                                   Application& application, Device& device)
    : _accountClient(accountClient),
      _accountModel(account),
      _eventController(events),
      _walletController(wallets),
      _eventCollection(eventCollection),
      _modalFactory(modals),
      _onChainResourceClient(onChainResourceClient),
      _application(application),
      _device(device) {}

void EventBoosterHutModalView::Initialize(std::shared_ptr<EventModel> eventModel) {
    _eventModel = std::move(eventModel);
    // Comes before anything is known about the player, so that the modal opens with the
    // no-collectibles elements and without a claim button instead of whatever the layout left
    // switched on.
    InitializeWithNftsAmount(0, false);
    _eventDefinition = _eventCollection.GetEventDefinitionForSkinName(_eventModel->SkinName);
    // The wallet list is asked for on the side: the tiers and the claim neither wait for it nor fail with it.
    LogExceptionIfFaulted(UpdateConnectButton());
    // Ordinary window switches cost no request: the flag is set once ConnectFSLId has a valid
    // link. It then stays set, so each later return to the game refreshes again.
    _application.HasFocus.Changed().Subscribe(Life(), [this](bool hasFocus) {
        if (hasFocus && _updateEventBoosts) {
            LogExceptionIfFaulted(RefreshAfterReturn());
        }
    });
    // Without a definition or a booster for this event there are no tiers to build and no booster
    // to follow; the wallet button and the focus handler above work regardless.
    if (!_eventDefinition || !_eventDefinition->EventBoosterAvailableForEvent()) {
        return;
    }
    ObserveAll(_accountModel.EventBoosters).Subscribe(Life(), [this](const auto& booster) {
        if (booster->EventId == _eventModel->EventId) {
            Follow(booster);
        }
    });
    // Needs its own pass, since the first row already shows the maximum. Tiers of 1, 3 and 5
    // workers give 5, and the rows are passed 1 and 5, 3 and 5, 5 and 5.
    int maxExtraWorkers = 0;
    for (const auto& tier : _eventDefinition->Boosters) {
        maxExtraWorkers = std::max(maxExtraWorkers, tier.BoosterAmount);
    }
    for (const auto& tier : _eventDefinition->Boosters) {
        const auto row = Instantiate<EventBoostAmountRowView>(*_eventBoostAmountRowPrefab, _boostAmountContainer);
        row->Initialize(tier.MinNFTAmount, tier.BoosterAmount, maxExtraWorkers);
        _eventBoostAmountRows.push_back(row);
    }
    // A booster that was reported before the rows existed found nothing to highlight, so the
    // selection is applied once more here. With no booster it dims all rows.
    UpdateEventBoostAmountRowsSelection();
}

// The modal follows the booster's whole state, so that collectibles found after linking offer the claim too.
void EventBoosterHutModalView::Follow(const std::shared_ptr<EventBoosterModel>& booster) {
    // Ends the subscriptions to the booster followed before, so its late changes cannot redraw the
    // modal. The new model is stored ahead of the subscriptions because their handlers read it.
    _booster.Reset();
    _eventBoosterModel = booster;
    booster->Claimed.Subscribe(_booster, [this](bool claimed) { HandleBoosterClaimedChanged(claimed); });
    booster->Amount.Changed().Subscribe(_booster, [this] { UpdateEventBoostAmountRowsSelection(); });
}

// Also called directly after a refresh, with an unchanged claim, so it must stay repeatable: it
// sets the whole state and toggles nothing.
void EventBoosterHutModalView::HandleBoosterClaimedChanged(bool claimed) {
    _buildingImage.SetSprite(claimed ? *_unlockedSprite : *_lockedSprite);
    InitializeWithNftsAmount(_eventBoosterModel->NFTsAmount, claimed);
    UpdateEventBoostAmountRowsSelection();
}

// The two element groups exclude each other. With 3 unclaimed collectibles the owner's group, "You
// own 3 Pelloks" and the claim button show; once claimed, just the button goes; with 0 the other
// group shows and there is no button.
void EventBoosterHutModalView::InitializeWithNftsAmount(int totalNfts, bool isClaimed) const {
    for (const auto& element : _ownNftsElements) {
        element.SetActive(totalNfts > 0);
    }
    for (const auto& element : _noNftsElements) {
        element.SetActive(totalNfts <= 0);
    }
    _totalOfNftsText.SetText(Format(*_totalOfNftsTextTemplate, totalNfts));
    _claimBoostButton.SetActive(!isClaimed && totalNfts > 0);
}

void EventBoosterHutModalView::UpdateEventBoostAmountRowsSelection() const {
    // The null check comes first, since the rows are also updated before a booster is known. An
    // unclaimed booster highlights no row, even if its amount matches a tier.
    const bool claimed = _eventBoosterModel && _eventBoosterModel->Claimed.Value();
    for (const auto& row : _eventBoostAmountRows) {
        row->SetHighlighted(claimed && row->BoostAmount == _eventBoosterModel->Amount.Value());
    }
}

Task<> EventBoosterHutModalView::ClaimBooster() {
    if (!_eventBoosterModel) {
        co_return;
    }
    // The confetti waits for the server's answer and is skipped when the claim is refused.
    const bool granted = co_await WithLoadingStatus(_eventController.ClaimEventBooster(_eventBoosterModel->EventId));
    if (granted) {
        co_await CreateKonfettiFlash(_modalFactory);
    }
}

// The link comes from the server; only a web address goes to the browser.
Task<> EventBoosterHutModalView::ConnectFSLId() {
    const std::string link = co_await WithLoadingStatus(_onChainResourceClient.GetFSLRedirectUrl());
    const auto address = Url::TryParse(link);
    // Both checks run before the flag is set, so a bad link leaves the focus handler idle. The
    // exception travels through the task to whoever awaits it.
    if (!address || (address->Scheme != "https" && address->Scheme != "http")) {
        throw std::invalid_argument("The identity provider's link is no web address");
    }
    // Set before the browser opens, because opening it may take the focus away and the return must
    // already find the flag.
    _updateEventBoosts = true;
    _device.OpenUrl(link);
}

Task<> EventBoosterHutModalView::UpdateConnectButton() {
    const bool linked = co_await _walletController.HasWalletWithProvider(AuthProvider::FSL);
    _connectFSLButton.SetActive(!linked);
}

// The refreshed account brings the collectibles and the claim. Its tokens are no observable value, so the modal
// shows the whole state again from the models.
Task<> EventBoosterHutModalView::RefreshAfterReturn() {
    // Both requests run side by side under one loading status, and the redraw below waits for
    // both, so it reads the fetched account.
    co_await WithLoadingStatus(WhenAll({_accountClient.FetchAndUpdateAccount(), UpdateConnectButton()}));
    if (_eventBoosterModel) {
        HandleBoosterClaimedChanged(_eventBoosterModel->Claimed.Value());
    }
}

void EventButtonView::Awake() {
    // The component may be absent; Update checks for it before use.
    _buttonView = GetNode().GetComponent<ButtonView>();
    _eventCollection.CurrentDisplayedEvent.Subscribe(Life(), [this](const std::shared_ptr<EventModel>& event) {
        _currentEvent = event;
        _button.SetActive(event != nullptr);
    });
}

void EventButtonView::Update() {
    if (!_currentEvent) {
        return;
    }
    const DateTime now = _timeProvider.Now();
    const bool running = _currentEvent->IsRunning(now);
    const bool ended = _currentEvent->IsEnded(now);
    // The button can be pressed while the event runs, whereas the label below also serves the time
    // before the start. Once the event has ended neither branch writes, so the label keeps its
    // last text.
    if (_buttonView) {
        _buttonView->SetEnabled(running);
    }
    if (running && !ended) {
        // Set once a frame: a label that changed in between is drawn again, though it shows what it showed.
        const auto end = _currentEvent->EndTime.Value();
        // An event without an end time has nothing to count down to and shows "LIVE". The
        // formatter takes milliseconds: 90 seconds left are passed as 90000.
        _infoText.SetText(end ? ToHumanReadableTime((*end - now).TotalMilliseconds()) : "LIVE");
    } else if (!ended && now < _currentEvent->StartTime) {
        // The very instant of the end is neither running nor ended; it must not count down to a start long past.
        _infoText.SetText(ToHumanReadableTime((_currentEvent->StartTime - now).TotalMilliseconds()));
    }
}

void EventButtonView::OnButtonClicked() const {
    if (_currentEvent) {
        _signalBus.Fire(NavigateToEventLandPlotSignal{_currentEvent->SkinName});
    }
}

} // namespace Trelk::Core::inline Views
