#include "app/utils/Localization.h"
#include "platform/engine/Component.h"
#include "platform/wallet/WalletKit.h"

namespace Trelk::Core::inline Views {

/// Stands for a wallet app or a provider's page: one request, to approve or reject.
class WalletApprovalView : public Component {
public:
    void Initialize(const Wallets::ApprovalRequest& request) {
        _answer = request.Answer;
        _asker.SetPlainText(request.Asker);
        _question.SetPlainText(Localization::GetLocalizedString("approval." + EnumName(request.Kind), request.Asker));
        GetNode().Set("detail", request.Detail);
    }

    void Answer(bool isApproved) {
        Destroy();
        _answer.SetResult(isApproved);
    }

private:
    Child<Text> _asker{this, "asker"};
    Child<Text> _question{this, "question"};
    TaskSource<bool> _answer;
};

HALVORA_COMPONENT(WalletApprovalView, Answer);

/// Opens a sheet for each request. It outlives the scenes, as an outside app would.
class WalletApprovalCanvas : public Component {
public:
    explicit WalletApprovalCanvas(Lazy<Wallets::WalletKit> kit) : _kit(kit) {}

private:
    void Start() override {
        _kit->Outside().ApprovalRequested.Subscribe(Life(), [this](const Wallets::ApprovalRequest& request) {
            Instantiate<WalletApprovalView>(*_sheet, GetNode())->Initialize(request);
        });
    }

    /// The canvas is made while the project's services are still being bound.
    Lazy<Wallets::WalletKit> _kit;
    Setting<Template> _sheet{this, "sheet"};
};

HALVORA_COMPONENT(WalletApprovalCanvas);

} // namespace Trelk::Core::inline Views
