/*
 * Shows the transfer history as rows and keeps them in step with it. TransferListInitializer
 * fetches the history and hands it to TransferListView, which draws a row for each entry and
 * follows the history's Added and Removed events. A cache of nodes and transfers, searched by id,
 * ties a row to its transfer. Each row follows its own transfer: the block number decides whether
 * it looks pending, and a new hash or symbol has the explorer link computed again.
 */
#include "chain/views/transfers/TransferListView.h"

#include "app/models/Configurations.h"
#include "app/utils/FocusChangeProvider.h"
#include "app/utils/Utils.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/contracts/BlockExplorer.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "ui/views/controls/Link.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Views {
namespace {

/// Only a web page may reach the browser from here: the explorer's address comes from outside.
bool IsWebAddress(const std::string& url) {
    const std::string lowered = ToLower(url);
    return lowered.starts_with("https://") || lowered.starts_with("http://");
}

} // namespace

HALVORA_COMPONENT(BlockChainLinkView, OnPointerEnter, OnPointerExit);
HALVORA_COMPONENT(TransferView);
HALVORA_COMPONENT(TransferListView);

void BlockChainLinkView::Initialize(const Property<std::string>& transactionHash, const Property<std::string>& symbol) {
    _link = GetNode().Require<Link>();
    // Ends the subscriptions to an earlier transfer, so that its changes no longer write to this
    // link.
    _bound.Reset();
    // The configured chain stands in only until the resource names its own.
    _currentChainId = _chainConfiguration.ChainId;
    transactionHash.Subscribe(_bound, [this](const std::string& hash) {
        _currentTransactionHash = hash;
        RecomputeLink();
    });
    symbol.Subscribe(_bound, [this](const std::string& symbol) {
        if (const auto metadata = _resourcesMetadataModel.TryGetResourceMetadata(symbol)) {
            _currentChainId = metadata->ChainId;
        }
        RecomputeLink();
    });
}

Task<> BlockChainLinkView::RecomputeLink() {
    // Hash and symbol can each start a lookup, and the answers may arrive in any order. Lookup 1,
    // returning after lookup 2 has begun, sees 1 != 2 and stops, so an older answer cannot replace
    // a newer one.
    const int recomputation = ++_recomputations;
    try {
        const auto url = co_await BlockExplorer::GetTransactionUrl(_kit, _currentChainId, _currentTransactionHash);
        if (recomputation != _recomputations || !_link) {
            co_return;
        }
        if (url && !IsWebAddress(*url)) {
            Log::Warning("The explorer's address is no web address");
        }
        *_link->URL = url && IsWebAddress(*url) ? *url : "";
    } catch (const std::exception& error) {
        // Caught here because the subscriptions drop the task, so the exception would reach no
        // caller.
        Log::Warning("No explorer link for transaction {}: {}", _currentTransactionHash, error.what());
    }
}

void TransferView::Initialize(const std::shared_ptr<ChainTransferModel>& transfer) {
    GetNode().Require<BlockChainLinkView>()->Initialize(transfer->TransactionHash, transfer->Resource->Symbol);
    const bool isDeposit = transfer->Type == ChainTransactionType::DEPOSIT;
    _directionIn->SetActive(isDeposit);
    _directionOut->SetActive(!isDeposit);
    transfer->BlockNumber.Subscribe(Life(), [this](int64_t blockNumber) { UpdateLoadingState(blockNumber); });
    _resource->Initialize(transfer->Resource);
}

// Block 0 stands for a transfer that is not in a block yet and shows the loading mark on a faded
// image; any other number shows the row as ready at full opacity.
void TransferView::UpdateLoadingState(int64_t blockNumber) const {
    const bool pending = blockNumber == 0;
    _loading->SetActive(pending);
    _ready->SetActive(!pending);
    _image->SetOpacity(pending ? *_pendingAlpha : 1.0F);
}

void TransferListView::Start() {
    _started = true;
    Render();
}

void TransferListView::Initialize(std::shared_ptr<ChainTransferHistoryModel> history) {
    _model = std::move(history);
    _model->History->Added.Subscribe(Life(), [this](const auto& entry) { OnAdded(entry.Value); });
    _model->History->Removed.Subscribe(Life(), [this](const auto& entry) { RemoveElemById(entry.Value->Id); });
    Render();
}

// Start and Initialize can come in either order and both call this: the call that finds one half
// missing returns, and the later one draws.
void TransferListView::Render() {
    if (!_started || !_model) {
        return;
    }
    for (const auto& transfer : *_model->History) {
        AddNewElement(transfer, false);
    }
}

// An unknown id becomes a new row on top. A known id with the same object is drawn already and
// left alone; with a different object its row is still bound to the old one, so it is replaced.
void TransferListView::OnAdded(const std::shared_ptr<ChainTransferModel>& transfer) {
    const auto cached =
        std::ranges::find_if(_objectCache, [&](const Row& row) { return row.Transfer->Id == transfer->Id; });
    if (cached == _objectCache.end()) {
        AddNewElement(transfer, true);
    } else if (cached->Transfer != transfer) {
        RemoveElemById(transfer->Id);
        AddNewElement(transfer, false);
    }
}

Ref<TransferView> TransferListView::AddNewElement(const std::shared_ptr<ChainTransferModel>& transfer,
                                                  bool appendFront) {
    const Node row = Instantiate(*_rowTemplate, _rows);
    if (appendFront) {
        row.SetSiblingIndex(0);
    }
    // The cache keeps the order of adding and not the order on screen, so rows have to be looked
    // up by id and not by position.
    _objectCache.push_back({row, transfer});
    const Ref<TransferView> view = row.Require<TransferView>();
    view->Initialize(transfer);
    return view;
}

void TransferListView::RemoveElemById(const std::string& id) {
    const auto cached = std::ranges::find_if(_objectCache, [&](const Row& row) { return row.Transfer->Id == id; });
    if (cached != _objectCache.end()) {
        cached->View.Destroy();
        _objectCache.erase(cached);
    }
}

/// Loads the transfer history into the page's list, and again after a long absence.
class TransferListInitializer : public Component {
public:
    TransferListInitializer(OnChainResourceClient& client, FocusChangeProvider& focus)
        : _client(client), _focus(focus) {}

    // A reload passes false: initializing the list again would subscribe to the history a second
    // time and draw its rows twice.
    Task<> InitializeTransfer(bool initializeView) {
        const auto history = co_await _client.GetTransferHistory();
        if (initializeView && _transferList) {
            _transferList->Initialize(history);
        }
    }

    void HandleFocusGained(bool longPause) {
        if (longPause) {
            LogExceptionIfFaulted(InitializeTransfer(false));
        }
    }

private:
    void Start() override {
        LogExceptionIfFaulted(InitializeTransfer(true));
        _focus.OnFocusGained.Subscribe(Life(), [this](bool longPause) { HandleFocusGained(longPause); });
    }

    OnChainResourceClient& _client;
    FocusChangeProvider& _focus;
    Child<TransferListView> _transferList{this, "transferList"};
};

HALVORA_COMPONENT(TransferListInitializer);

} // namespace Trelk::Core::inline Views
