#pragma once

#include "platform/numerics/BigInteger.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Views {
class BuyTokenProcessModal;
class BuyTokensModalView;
class ClaimOxtalIdModalView;
class SmartAccountCreationView;
class TopUpTokenModalView;
} // namespace Trelk::Core::inline Views

// The modals of tokens: making the smart wallet, topping it up, buying with its tokens, and proving a wallet.
namespace Trelk::Core::inline Factories {

/// `onClosed` runs when the modal closes in any way, before it goes.
Task<Ref<TopUpTokenModalView>> CreateTopUpTokenModal(ModalFactory& modals, std::string tokenSymbol,
                                                     std::string outputSymbol, std::function<void()> onClosed);
/// "VORREL" has a template of its own.
Task<Ref<BuyTokensModalView>> CreateBuyTokensModal(ModalFactory& modals, std::string inputSymbol,
                                                   const std::string& outputSymbol);
Task<Ref<BuyTokenProcessModal>> CreateBuyTokenProcessModal(ModalFactory& modals, std::string inputTokenSymbol,
                                                           std::string outputTokenSymbol, BigInteger chainId);
/// A success runs `onSuccess` first and `onClosed` after it.
Task<Ref<ClaimOxtalIdModalView>> CreateClaimOxtalIdModal(ModalFactory& modals, std::function<void()> onSuccess,
                                                         std::function<void()> onClosed);
/// Shows the smart account being made; the caller tells the view when it is.
Task<Ref<SmartAccountCreationView>> CreateSmartAccountCreationModal(ModalFactory& modals);

} // namespace Trelk::Core::inline Factories
