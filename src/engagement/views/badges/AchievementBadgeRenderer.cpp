/*
 * Draws a trophy with a tooltip and reflects whether the account has a wallet. Render builds the
 * tooltip text, follows the wallet address and hands the picture to URLImageRenderer; RefreshInfo
 * then switches the info button and the tint whenever the address changes.
 */
#include "engagement/views/badges/AchievementBadgeRenderer.h"

#include "app/utils/Localization.h"
#include "auth/factories/AuthModals.h"
#include "state/models/AccountModel.h"
#include "ui/views/dialogs/TooltipElement.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AchievementBadgeRenderer, OnBadgeClicked, OnInfoButtonClicked);

void AchievementBadgeRenderer::Render(const std::shared_ptr<AchievementBadgeModel>& model) {
    // Sets the wallet state for the current address; the subscription below covers later changes.
    RefreshInfo(_accountModel.WalletAddress.Value());
    _hasDescription = !model->Description.empty();
    std::string tooltip = Localization::GetLocalizedString(TooltipTrophyKey);
    if (_hasDescription) {
        // The break here and the one before the link leave an empty line between the two texts. A
        // link without a description is not shown.
        tooltip =
            Localization::GetLocalizedString(TooltipTrophyDescriptionKey, model->DisplayName, model->Description) +
            "<br>";
        if (!model->InfoURL.empty()) {
            tooltip += "<br>" + Localization::GetLocalizedString(TooltipTrophyMoreInfoKey, model->InfoURL);
        }
    }
    if (_tooltipElement) {
        _tooltipElement->SetDescription(tooltip);
    }
    _accountModel.WalletAddress.Changed().Subscribe(Life(),
                                                    [this](const std::string& address) { RefreshInfo(address); });
    URLImageRenderer::Render(model->URL);
}

void AchievementBadgeRenderer::RefreshInfo(const std::string& walletAddress) const {
    // Without an info object the picture keeps its colour too, wallet or not.
    if (!_infoObject) {
        return;
    }
    // The account keeps no null address apart from an empty one: both mean that no wallet is linked.
    const bool withoutWallet = walletAddress.empty();
    _infoObject.SetActive(withoutWallet);
    // White leaves the picture's own colours unchanged.
    _image.SetColor(withoutWallet ? *_disabledImageColor : Color{1, 1, 1, 1});
}

Task<> AchievementBadgeRenderer::OnBadgeClicked() {
    // The generic trophy text is set on the tooltip, but a click opens it only for a described
    // trophy.
    if (_hasDescription && _tooltipElement) {
        co_await _tooltipElement->ToggleTooltip();
    }
}

Task<> AchievementBadgeRenderer::OnInfoButtonClicked() {
    co_await CreateTrophyConnectModal(_modalFactory, {});
}

} // namespace Trelk::Core::inline Views
