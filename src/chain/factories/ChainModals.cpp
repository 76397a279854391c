/*
 * Opens the token modals by pairing each view type with the name of its template. The purchase
 * views take their arguments in the order of their own Initialize, while the smart account view is
 * created from its template alone.
 */
#include "chain/factories/ChainModals.h"

#include "chain/views/purchase/PurchaseViews.h"
#include "chain/views/wallet/SmartAccountCreationView.h"

namespace Trelk::Core::inline Factories {

Task<Ref<TopUpTokenModalView>> CreateTopUpTokenModal(ModalFactory& modals, std::string tokenSymbol,
                                                     std::string outputSymbol, std::function<void()> onClosed) {
    // Both symbols are strings, so swapping them would still compile; the order has to match
    // TopUpTokenModalView::Initialize, with the token to top up first and the one to buy second.
    return modals.Open<TopUpTokenModalView>("chain/TopUpTokenModal", std::move(tokenSymbol), std::move(outputSymbol),
                                            std::move(onClosed));
}

Task<Ref<BuyTokensModalView>> CreateBuyTokensModal(ModalFactory& modals, std::string inputSymbol,
                                                   const std::string& outputSymbol) {
    // Case is ignored, so "vorrel" picks the same template as "VORREL". Both templates carry the
    // same view class, which makes the same comparison again for its own behaviour.
    const std::string source =
        EqualsIgnoreCase(outputSymbol, "VORREL") ? "chain/BuyVorrelModal" : "chain/BuyTokensModal";
    return modals.Open<BuyTokensModalView>(source, std::move(inputSymbol), outputSymbol);
}

Task<Ref<BuyTokenProcessModal>> CreateBuyTokenProcessModal(ModalFactory& modals, std::string inputTokenSymbol,
                                                           std::string outputTokenSymbol, BigInteger chainId) {
    return modals.Open<BuyTokenProcessModal>("chain/BuyTokenProcessModal", std::move(inputTokenSymbol),
                                             std::move(outputTokenSymbol), std::move(chainId));
}

Task<Ref<ClaimOxtalIdModalView>> CreateClaimOxtalIdModal(ModalFactory& modals, std::function<void()> onSuccess,
                                                         std::function<void()> onClosed) {
    // Both callbacks have the same type, so the compiler won't notice if they trade places.
    return modals.Open<ClaimOxtalIdModalView>("chain/ClaimOxtalIdModal", std::move(onSuccess), std::move(onClosed));
}

Task<Ref<SmartAccountCreationView>> CreateSmartAccountCreationModal(ModalFactory& modals) {
    return modals.CreateModal<SmartAccountCreationView>(Template("chain/SmartAccountCreationModal"));
}

} // namespace Trelk::Core::inline Factories
