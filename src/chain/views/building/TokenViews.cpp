// The town's token shop, and the reward item of a token paid out on the chain.
#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "auth/controllers/WalletController.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/factories/ChainModals.h"
#include "chain/models/OnChainTokenModel.h"
#include "chain/views/purchase/PurchaseViews.h"
#include "state/models/ResourceModel.h"
#include "ui/views/IRenderer.h"
#include "ui/views/dialogs/TooltipElement.h"
#include "world/views/buildings/BuildingView.h"

namespace Trelk::Core::inline Views {

/// The token shop: a tap leads through a smart wallet and a top-up to the purchase. It keeps the look of a building
/// of the base; its two symbols are properties of its node.
class BuyTokenBuildingView : public BuildingView {
public:
    BuyTokenBuildingView(ModalFactory& modalFactory, WalletController& walletController,
                         OnChainResourceClient& onChainResourceClient)
        : _modalFactory(modalFactory),
          _walletController(walletController),
          _onChainResourceClient(onChainResourceClient) {}

    void OnBuildingClick() override {
        if (_isClickInProgress) {
            return;
        }
        // Set before the first coroutine starts, so a second tap is dropped while the flow waits
        // for a wallet or a balance.
        _isClickInProgress = true;
        if (_inputSymbol.empty() || _outputSymbol.empty()) {
            return;
        }
        LogExceptionIfFaulted(WithClickReleasedOnFailure(OpenFlow()));
    }

    Task<> BuyToken() {
        // The purchase modal comes first, and the top-up is offered only when the smart wallet
        // holds none of the input token.
        if (!co_await TryToOpenBuyTokensModal()) {
            co_await CreateTopUpTokenModal(_modalFactory, _inputSymbol, _outputSymbol,
                                           Life().Guard([this] { OnClosedTopUpTokenModal(); }));
        }
        // An exception above skips this line. BuyToken must therefore be started inside
        // WithClickReleasedOnFailure, as both paths into it do.
        _isClickInProgress = false;
    }

    // Returns whether the token was held, which also tells the caller whether the purchase modal
    // was opened.
    Task<bool> TryToOpenBuyTokensModal() {
        const bool has = co_await HasResourceOnSmartWallet(_inputSymbol);
        if (has) {
            co_await CreateBuyTokensModal(_modalFactory, _inputSymbol, _outputSymbol);
        }
        co_return has;
    }

    // The symbol is taken by value because the coroutine uses it after its first wait, when a
    // caller's string could be gone.
    Task<bool> HasResourceOnSmartWallet(std::string symbol) {
        const auto wallet = co_await _walletController.GetSmartWallet();
        if (!wallet) {
            throw std::runtime_error("The account has no smart wallet");
        }
        const auto balance = co_await WithLoadingStatus(
            _onChainResourceClient.FetchOnChainResourceByWalletAddress(wallet->Address, symbol));
        // No balance at all and a balance of 0 both give false. Any positive amount gives true,
        // even one too small for the purchase; the purchase modal checks that itself.
        co_return balance && balance->Amount.Value() > 0;
    }

    // Checks the balance again after the top-up modal closes. If it is still 0, nothing opens, so
    // closing without a transfer doesn't bring the top-up back in a loop.
    void OnClosedTopUpTokenModal() { LogExceptionIfFaulted(TryToOpenBuyTokensModal()); }
    void OnCloseClaimOxtalIdModal() { _isClickInProgress = false; }

private:
    void Awake() override {
        // The base wakes first, then the two symbols are read from the node, before a tap can use
        // them.
        BuildingView::Awake();
        _inputSymbol = GetNode().Get("inputSymbol").As<std::string>();
        _outputSymbol = GetNode().Get("outputSymbol").As<std::string>();
    }

    Task<> OpenFlow() {
        if (co_await _walletController.HasSmartWallet()) {
            co_await BuyToken();
        } else {
            // Without a smart wallet the purchase waits for the claim modal's success callback.
            // That callback runs outside the task started by the tap, so it needs its own failure
            // wrapper and logging.
            co_await CreateClaimOxtalIdModal(
                _modalFactory, Life().Guard([this] { LogExceptionIfFaulted(WithClickReleasedOnFailure(BuyToken())); }),
                Life().Guard([this] { OnCloseClaimOxtalIdModal(); }));
        }
    }

    /// A failure anywhere in the flow is logged, and the building takes taps again.
    Task<> WithClickReleasedOnFailure(Task<> flow) {
        try {
            co_await flow;
        } catch (...) {
            _isClickInProgress = false;
            // Rethrown so that LogExceptionIfFaulted around this task still sees the failure.
            throw;
        }
    }

    ModalFactory& _modalFactory;
    WalletController& _walletController;
    OnChainResourceClient& _onChainResourceClient;
    std::string _inputSymbol;
    std::string _outputSymbol;
    // True from an accepted tap until the flow ends, fails or the claim modal closes.
    bool _isClickInProgress = false;
};

/// A token among the rewards: its icon, and a tooltip that tells where to learn about it.
class OnChainTokenRenderer : public Component, public IRenderer<std::shared_ptr<OnChainTokenModel>> {
public:
    void Render(const std::shared_ptr<OnChainTokenModel>& model) override {
        Renderer()->RenderSymbol(model->Symbol);
        // The template is a setting known only at run time, hence fmt::runtime. Its first argument
        // is the symbol and its second the link; a malformed template makes fmt throw here instead
        // of failing the build.
        Tooltip()->SetDescription(fmt::format(fmt::runtime(*_tooltipTextTemplate), model->Symbol, model->InfoUrl));
    }

private:
    Ref<ResourceRenderer> Renderer() const {
        // A renderer set in the template wins; otherwise one has to sit on this same node.
        return _resourceRenderer ? Ref<ResourceRenderer>(_resourceRenderer) : GetNode().Require<ResourceRenderer>();
    }
    Ref<TooltipElement> Tooltip() const {
        return _tooltipElement ? Ref<TooltipElement>(_tooltipElement) : GetNode().Require<TooltipElement>();
    }

    Setting<std::string> _tooltipTextTemplate{this, "tooltipTextTemplate"};
    OptionalChild<ResourceRenderer> _resourceRenderer{this, "resourceRenderer"};
    OptionalChild<TooltipElement> _tooltipElement{this, "tooltipElement"};
};

HALVORA_COMPONENT(BuyTokenBuildingView, SwapBuildingSprites);
HALVORA_COMPONENT(OnChainTokenRenderer);

} // namespace Trelk::Core::inline Views
