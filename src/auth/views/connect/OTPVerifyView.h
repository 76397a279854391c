#pragma once

#include "platform/async/AsyncEvent.h"
#include "platform/engine/Component.h"
#include "platform/wallet/WalletKit.h"

namespace Trelk::Core::inline Views {

class ButtonView;

/// What the kit and the backend say of a wallet or sign-in method that belongs to somebody else.
inline constexpr std::string_view AlreadyLinkedMessage = "already linked to another";

/// Collects a one-time code: for the wallet kit during a sign-in, and for the connect modal during a link.
class OTPVerifyView : public Component, public Wallets::IOtpPrompt {
public:
    using WalletPtr = std::shared_ptr<Wallets::InAppWallet>;
    /// Tries a code, and answers whether it was accepted.
    using Submit = std::function<Task<bool>(std::string code)>;

    static constexpr int OTP_CODE_LENGTH = 6;
    static constexpr float OTP_RESEND_INTERVAL = 10;

    explicit OTPVerifyView(Wallets::WalletKit& kit);

    // Both end with the wallet once a code has been accepted, and are cancelled when another code is asked for.
    Task<WalletPtr> LoginWithOtp(WalletPtr wallet) override;
    Task<WalletPtr> CustomFunctionWithOTP(WalletPtr wallet, Submit submit);

    /// The code was right, but its method belongs to another account.
    AsyncEvent<> LinkToAlreadyExistingAccountCallback;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { _pending.SetCanceled(); }

    Task<WalletPtr> FetchAndValidateOTP(WalletPtr wallet);
    void ShowSending(bool isSending) const;
    void ResetView(bool resetInput) const;
    void OnOTPChanged(const std::string& text);
    Task<> SubmitOTP();
    static Task<bool> Login(WalletPtr wallet, std::string code);

    Wallets::WalletKit& _kit;
    Child<> _sendingOTPCodeState{this, "sendingState"};
    Child<> _verifyOTPCodeState{this, "verifyState"};
    Child<ButtonView> _submitButton{this, "submitButton"};
    Child<InputField> _otpInputField{this, "otpInputField"};
    Child<Text> _errorMessageText{this, "errorMessageText"};
    Child<> _loader{this, "loader"};
    Child<> _resendButton{this, "resendButton"};
    Child<Text> _resendButtonText{this, "resendButtonText"};
    Setting<std::string> _resendButtonTextTemplate{this, "resendText", "Resend verification code"};
    Setting<std::string> _resendButtonTextTemplateWithSeconds{this, "resendTextWithSeconds",
                                                              "Resend verification code in {0}s"};

    WalletPtr _currentWallet;
    TaskSource<WalletPtr> _pending;
    Submit _onSubmitFunction;
    float _timeToResendOTP = 0;
};

} // namespace Trelk::Core::inline Views
