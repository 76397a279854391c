/*
 * Shows the code entry and turns what the player types into the result of a task. A caller passes
 * a wallet and a submit function, FetchAndValidateOTP opens a new request, and SubmitOTP completes
 * it once the function accepts a code. One request is open at a time; a newer one cancels the one
 * before.
 */
#include "auth/views/connect/OTPVerifyView.h"

#include "platform/text/Format.h"
#include "ui/views/controls/ButtonView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(OTPVerifyView);

OTPVerifyView::OTPVerifyView(Wallets::WalletKit& kit) : _kit(kit) {}

void OTPVerifyView::Awake() {
    _submitButton->OnClick.Subscribe(Life(), [this] { SubmitOTP(); });
    _otpInputField.OnChanged(Life(), [this](const std::string& text) { OnOTPChanged(text); });
}

void OTPVerifyView::OnEnable() {
    // Registers this view as the wallet kit's prompt for codes. Until a request comes in, it shows
    // that the code is being sent.
    _kit.UseOtpPrompt(Life(), *this);
    ShowSending(true);
}

void OTPVerifyView::Update() {
    const bool mustWait = _timeToResendOTP > 0;
    _resendButton.SetInteractable(!mustWait);
    // Rounding up keeps the count from showing 0 while the button is still locked: 0.4 seconds
    // left reads as 1.
    _resendButtonText.SetText(
        mustWait ? Format(*_resendButtonTextTemplateWithSeconds, static_cast<int>(std::ceil(_timeToResendOTP)))
                 : *_resendButtonTextTemplate);
    if (mustWait) {
        _timeToResendOTP -= Frame::DeltaTime();
    }
}

Task<OTPVerifyView::WalletPtr> OTPVerifyView::LoginWithOtp(WalletPtr wallet) {
    return CustomFunctionWithOTP(wallet, [wallet](std::string code) { return Login(wallet, std::move(code)); });
}

Task<OTPVerifyView::WalletPtr> OTPVerifyView::CustomFunctionWithOTP(WalletPtr wallet, Submit submit) {
    _onSubmitFunction = std::move(submit);
    return FetchAndValidateOTP(std::move(wallet));
}

Task<OTPVerifyView::WalletPtr> OTPVerifyView::FetchAndValidateOTP(WalletPtr wallet) {
    // The new source is in place before the old one is cancelled, so code that reacts to the
    // cancellation already finds the new request.
    std::exchange(_pending, {}).SetCanceled();
    _currentWallet = std::move(wallet);
    _timeToResendOTP = OTP_RESEND_INTERVAL;
    ShowSending(false);
    _errorMessageText.SetActive(false);
    ResetView(true);
    return _pending.GetTask();
}

void OTPVerifyView::ShowSending(bool isSending) const {
    _sendingOTPCodeState.SetActive(isSending);
    _verifyOTPCodeState.SetActive(!isSending);
}

// A new request clears the input, while a failed submission keeps the typed code for correction.
void OTPVerifyView::ResetView(bool resetInput) const {
    if (IsDestroyed()) {
        return;
    }
    if (resetInput) {
        _otpInputField.SetText({});
    }
    _otpInputField.SetInteractable(true);
    _otpInputField.SetFocused(true);
    _submitButton->SetEnabled(false);
    _submitButton->SetActive(true);
    _loader.SetActive(false);
}

// Reaching the full length submits at once, without a click.
void OTPVerifyView::OnOTPChanged(const std::string& text) {
    const bool isComplete = Utf16Length(text) == OTP_CODE_LENGTH;
    _submitButton->SetEnabled(isComplete);
    if (isComplete) {
        SubmitOTP();
    }
}

Task<> OTPVerifyView::SubmitOTP() {
    const std::string code = _otpInputField.GetText();
    if (code.empty()) {
        co_return;
    }
    _otpInputField.SetInteractable(false);
    _submitButton->SetActive(false);
    _errorMessageText.SetActive(false);
    _loader.SetActive(true);

    // The answer concerns this request, even if another code has been sent by the time it arrives.
    const TaskSource<WalletPtr> pending = _pending;
    const WalletPtr wallet = _currentWallet;
    // The message is carried out of the handler because C++ does not allow co_await inside a catch
    // block.
    std::string failure;
    try {
        if (co_await _onSubmitFunction(code)) {
            pending.SetResult(wallet);
            co_return;
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The request stays open after a refusal, so the player can submit again. A plain false leaves
    // failure empty, and then no message is shown.
    ResetView(false);
    if (Contains(failure, AlreadyLinkedMessage)) {
        co_await LinkToAlreadyExistingAccountCallback.Raise();
    } else {
        _errorMessageText.SetPlainText(failure);
        _errorMessageText.SetActive(!failure.empty());
    }
}

// An empty answer from the wallet counts as a refused code.
Task<bool> OTPVerifyView::Login(WalletPtr wallet, std::string code) {
    co_return !(co_await wallet->Login(code)).empty();
}

} // namespace Trelk::Core::inline Views
