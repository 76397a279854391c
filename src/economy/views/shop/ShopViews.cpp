/*
 * Puts the shop on screen in three places: a button gated by level, a building that opens the
 * tickets modal, and the coin counter with its tooltip. The button and the counter wait for their
 * data, the shop definition and the coin resource, and then follow live values. Levels are
 * compared as zero-based indexes and shown to the player one higher.
 */
#include "app/utils/ReactiveExtensionMethods.h"
#include "auth/models/AuthUserModel.h"
#include "economy/factories/EconomyModals.h"
#include "economy/models/ShopDefinitionModel.h"
#include "economy/views/shop/GetMoreTicketsModalView.h"
#include "economy/views/shop/ZibCoinDisplayView.h"
#include "platform/kits/Device.h"
#include "platform/text/Format.h"
#include "state/models/AccountModel.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/NumberRenderers.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/dialogs/TooltipElement.h"
#include "world/models/PlayerBaseDefinitionModel.h"
#include "world/views/buildings/BuildingView.h"

namespace Trelk::Core::inline Views {

/// The shop's button stays hidden until the gate is known, and locked below its level.
class ShopButtonView : public Component {
public:
    ShopButtonView(const ShopDefinitionModel& shop, const AccountModel& account) : _shop(shop), _account(account) {}

private:
    void Awake() override {
        SetActive(false);
        _button->SetEnabled(false);
        // First() makes Show run a single time, so the level subscription is made once.
        WhenInitialized(_shop).First().Subscribe(Life(), [this] { Show(); });
    }

    void Show() {
        // A MinLevel of 4 shows 5 on the badge and enables the button from LevelIndex 4; a
        // MinLevel of 0 keeps the button hidden.
        SetActive(_shop.MinLevel > 0);
        _lockLevel->Render(_shop.MinLevel + 1);
        // The badge keeps naming the level the shop opens at, also once it is open.
        _account.LevelIndex.Subscribe(Life(), [this](int level) { _button->SetEnabled(level >= _shop.MinLevel); });
    }

    const ShopDefinitionModel& _shop;
    const AccountModel& _account;
    Child<LevelRenderer> _lockLevel{this, "lockLevel"};
    Child<ButtonView> _button{this, "button"};
};

/// The shop on the town map: it looks like any building of the base, and a tap shows where more tickets come from.
class ShopBuildingView : public BuildingView {
public:
    explicit ShopBuildingView(ModalFactory& modals) : _modals(modals) {}

    void OnBuildingClick() override { Open(); }
    void Initialize() override {
        // The base set-up runs first, then the node is made active whatever state that left it in.
        BuildingView::Initialize();
        SetActive(true);
    }

private:
    Task<> Open() { co_await CreateGetMoreTicketsModal(_modals); }

    ModalFactory& _modals;
};

void ZibCoinDisplayView::Initialize() {
    ShowTooltip();
    // The account may not hold the coin yet; until it does, the amount text is left as it is.
    WhenItemAvailable(Life(), _account.Resources, ZIB_COIN_SYMBOL, [this](const std::shared_ptr<ResourceModel>& coin) {
        _coin = coin;
        _coin->Amount.Subscribe(
            Life(), [this](double amount) { _amount.SetText(Format(*_templateString, ToGameString(amount))); });
    });
}

void ZibCoinDisplayView::ShowTooltip() const {
    const auto exchange = _playerBaseDefinition.TryGetBuildingDefinition(BuildingType::EXCHANGE, 1);
    if (!exchange) {
        Log::Warning("[Shop] The exchange has no first level, so the coin tooltip names none");
        _tooltip->SetDescription(*_unlockedTooltipTemplateString);
        return;
    }
    // With 2 required, a LevelIndex of 1 gets the locked text naming level 3, and a LevelIndex of
    // 2 gets the unlocked one.
    const int required = exchange->RequiredAccountLevel.Value();
    _tooltip->SetDescription(_account.LevelIndex.Value() < required
                                 ? Format(*_lockedTooltipTemplateString, required + 1)
                                 : *_unlockedTooltipTemplateString);
}

HALVORA_COMPONENT(ShopButtonView);
HALVORA_COMPONENT(ShopBuildingView, SwapBuildingSprites);
HALVORA_COMPONENT(GetMoreTicketsModalView, Close, OpenAccountIdQuest, OpenSpendGriselQuest);
HALVORA_COMPONENT(ZibCoinDisplayView);

} // namespace Trelk::Core::inline Views
