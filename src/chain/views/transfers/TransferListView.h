#pragma once

#include "chain/models/ChainTransferModel.h"
#include "platform/engine/Component.h"

namespace Trelk::Wallets {
class WalletKit;
}

namespace Trelk::Core::inline Models {
class GameResourcesMetadataModel;
struct ChainConfiguration;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {

class Link;
class ResourceView;

/// Points a row's link at the transaction's page on the chain's explorer, and shows a hint while hovered.
class BlockChainLinkView : public Component {
public:
    BlockChainLinkView(const GameResourcesMetadataModel& resourcesMetadataModel,
                       const ChainConfiguration& chainConfiguration, Wallets::WalletKit& kit)
        : _resourcesMetadataModel(resourcesMetadataModel), _chainConfiguration(chainConfiguration), _kit(kit) {}

    void Initialize(const Property<std::string>& transactionHash, const Property<std::string>& symbol);

    void OnPointerEnter() const { _viewTransactionOverlay->SetActive(true); }
    void OnPointerExit() const { _viewTransactionOverlay->SetActive(false); }

private:
    Task<> RecomputeLink();

    const GameResourcesMetadataModel& _resourcesMetadataModel;
    const ChainConfiguration& _chainConfiguration;
    Wallets::WalletKit& _kit;
    Child<> _viewTransactionOverlay{this, "viewTransactionOverlay"};
    BigInteger _currentChainId;
    std::string _currentTransactionHash;
    Ref<Link> _link;
    Lifetime _bound{Life()};
    int _recomputations = 0;
};

/// One row of the transfer history: its direction, its resource, and whether it is in a block yet.
class TransferView : public Component {
public:
    void Initialize(const std::shared_ptr<ChainTransferModel>& transfer);
    void UpdateLoadingState(int64_t blockNumber) const;

private:
    Child<> _directionIn{this, "directionIn"};
    Child<> _directionOut{this, "directionOut"};
    Child<> _loading{this, "loading"};
    Child<> _ready{this, "ready"};
    Child<> _image{this, "image"};
    Child<ResourceView> _resource{this, "resource"};
    Setting<float> _pendingAlpha{this, "pendingAlpha", 0.390625F};
};

/// The account's transfers, following the history model as rows come and go.
class TransferListView : public Component {
public:
    void Initialize(std::shared_ptr<ChainTransferHistoryModel> history);
    Ref<TransferView> AddNewElement(const std::shared_ptr<ChainTransferModel>& transfer, bool appendFront);
    void RemoveElemById(const std::string& id);

private:
    struct Row {
        Node View;
        std::shared_ptr<ChainTransferModel> Transfer;
    };

    void Start() override;
    void Render();
    void OnAdded(const std::shared_ptr<ChainTransferModel>& transfer);

    Child<> _rows{this, "rows"};
    Setting<Template> _rowTemplate{this, "rowTemplate"};
    std::vector<Row> _objectCache;
    std::shared_ptr<ChainTransferHistoryModel> _model;
    bool _started = false;
};

} // namespace Trelk::Core::inline Views
