#include "platform/engine/Component.h"
#include "platform/wallet/WalletKit.h"

namespace Trelk::Core::inline Views {

/// Stands for the player's inbox: shows a one-time code that the wallet service had no way to deliver.
class CodeInboxView : public Component {
public:
    explicit CodeInboxView(Wallets::WalletKit& kit) : _kit(kit) {}

private:
    void OnEnable() override {
        _message.SetActive(false);
        _kit.Outside().CodeArrived.Subscribe(WhileEnabled(), [this](const std::string& code) {
            _code.SetPlainText(code);
            _message.SetActive(true);
        });
    }

    Wallets::WalletKit& _kit;
    Child<> _message{this, "message"};
    Child<Text> _code{this, "code"};
};

HALVORA_COMPONENT(CodeInboxView);

} // namespace Trelk::Core::inline Views
