/*
 * Signs players in with wallets and links further wallets and sign-in methods to their account. A
 * wallet proves itself with a signature, the backend answers with a custom token, and Firebase
 * turns that into a user. `PostLoginProcess` then sets up the smart wallet and its deputy without
 * holding up the caller. Two things are cached: `_jwtWallet`, the wallet opened with the user's
 * token, and `_linkedAccounts`, which has to be dropped after anything that changes the links.
 */
#include "auth/controllers/BlockchainAccountService.h"

#include "app/models/Configurations.h"
#include "app/utils/Utils.h"
#include "auth/clients/AuthClient.h"
#include "auth/clients/IFirebaseAuthWrapper.h"
#include "platform/log/Log.h"
#include "platform/wallet/SignInMessage.h"

namespace Trelk::Core::inline Controllers {
namespace {

using Method = Wallets::AuthProvider;
using Wallets::WalletProvider;

// These go to the server as the `providerId` of a link, so a changed spelling changes what the
// server is told.
constexpr auto InAppProviderId = "inAppWallet";
constexpr auto MetaMaskProviderId = "MetaMask";
constexpr auto WalletConnectProviderId = "WalletConnect";

// Null when the address is not listed. The pointer leads into the caller's vector and is good only
// while that vector lives unchanged.
const WalletModel* FindWallet(const std::vector<WalletModel>& wallets, const std::string& address) {
    const auto found = std::ranges::find(wallets, address, &WalletModel::Address);
    return found == wallets.end() ? nullptr : &*found;
}

// Turns the backend's false into an exception: for "linkWallet" the text is "The server refused
// linkWallet".
void RequireSuccess(bool success, std::string_view operation) {
    if (!success) {
        throw std::runtime_error(fmt::format("The server refused {}", operation));
    }
}

} // namespace

BlockchainAccountService::BlockchainAccountService(IFirebaseAuthWrapper& firebaseAuth,
                                                   const EndpointConfiguration& endpointConfiguration,
                                                   AuthClient& authClient, const ChainConfiguration& chain,
                                                   Wallets::WalletKit& kit)
    : _firebaseAuth(firebaseAuth),
      _endpoints(endpointConfiguration),
      _authClient(authClient),
      _chain(chain),
      _kit(kit) {}

// The login payload and the smart wallet both take their chain from here, so they agree.
BigInteger BlockchainAccountService::DefaultChainId() const {
    return _chain.ChainId;
}

// Signing in

Task<> BlockchainAccountService::FirstLogin() {
    Log::Info("Starting first Login");
    // Has to come first: GetJWTWallet opens the wallet with the token of the signed-in user.
    co_await _firebaseAuth.SignInAnonymously();
    co_await LinkWallet(co_await GetJWTWallet(), Method::JWT, InAppProviderId);
    PostLoginProcess();
}

Task<> BlockchainAccountService::LoginWithInAppWallet(Method provider, std::string email, std::string phoneNumber) {
    const InAppWalletPtr loginWallet = co_await _kit.ConnectInAppWallet({provider, email, phoneNumber});
    // The login wallet only proves who the player is; the user, and the token needed for the
    // binding, exist after this step.
    co_await WalletAuthenticationAndFirebaseSignIn(loginWallet);
    const User user = RequireUser(co_await _firebaseAuth.GetCurrentUser());
    // The player is in by now, whatever becomes of this.
    co_await WhenDone(LogExceptionIfFaulted(BindTokenToLoginWallet(loginWallet, user)));
    PostLoginProcess();
}

// Adds the user's token as a sign-in method of the wallet that was used to log in. A login wallet
// that the server does not list is left unbound, and only the log tells of it.
Task<> BlockchainAccountService::BindTokenToLoginWallet(InAppWalletPtr loginWallet, User user) {
    const WalletList wallets = co_await _authClient.GetWallets();
    if (FindWallet(wallets, loginWallet->GetAddress()) == nullptr) {
        Log::Error("Login with fresh account is not allowed anymore");
        co_return;
    }
    // The second argument is where email and phone links pass their one-time code; for a JWT link
    // it is the access token.
    co_await loginWallet->LinkAccount(_kit.CreateInAppWallet({Method::JWT}), user.AccessToken);
    // Drops the cached JWT wallet, so that the steps after the login open it anew, with the link
    // in effect.
    co_await Disconnect();
}

Task<> BlockchainAccountService::LoginWithMetamask() {
    return LoginWithExternalWallet(WalletProvider::MetaMaskWallet);
}

Task<> BlockchainAccountService::LoginWithWalletConnect() {
    return LoginWithExternalWallet(WalletProvider::WalletConnectWallet);
}

Task<> BlockchainAccountService::LoginWithExternalWallet(WalletProvider provider) {
    co_await WalletAuthenticationAndFirebaseSignIn(co_await _kit.ConnectWallet({provider}));
    PostLoginProcess();
}

Task<> BlockchainAccountService::LoginWithRoninViaWalletConnect() {
    try {
        const WalletPtr wallet = co_await _kit.ConnectWallet({WalletProvider::WalletConnectWallet});
        // Reuses the proof made for linking, of which only the address and the signature are
        // needed here. This route signs a nonce, where the other wallet logins sign the payload of
        // `Authenticate`.
        const auto proof = co_await CreateLinkWalletPayload(wallet, Method::Default, WalletConnectProviderId);
        const auto login = co_await _authClient.LoginForCustomToken(proof.WalletAddress, proof.Signature);
        co_await _firebaseAuth.SignInWithCustomToken(login.CustomToken);
    } catch (const std::exception&) {
        Log::Exception();
        // Has to be thrown inside the handler, since it nests the exception being handled: the
        // caller sees the general message and can still reach the cause.
        std::throw_with_nested(std::runtime_error("Could not connect to WalletConnect"));
    }
    PostLoginProcess();
}

Task<> BlockchainAccountService::WalletAuthenticationAndFirebaseSignIn(WalletPtr wallet) {
    const LoginResponse login = co_await Authenticate(wallet);
    co_await _firebaseAuth.SignInWithCustomToken(login.CustomToken);
}

// Two round trips with a signature in between: the server issues a payload for the address and
// chain, the wallet signs the message built from it, and both go back in exchange for the custom
// token.
Task<LoginResponse> BlockchainAccountService::Authenticate(WalletPtr wallet) {
    const Json answer = co_await _kit.Transport().Post(
        _endpoints.Http + "/auth/payload",
        Json::Object({{"address", wallet->GetAddress()}, {"chainId", DefaultChainId().ToString()}}));
    // The payload may come wrapped, as {"payload": {...}} in any letter case, or bare. When the
    // wrapper is absent or null, the whole answer is read as the payload. `wrapped` points into
    // `answer`, which has to stay alive until it is read.
    const Json* wrapped = answer.FindIgnoreCase("Payload");
    const auto payload = FromJson<Wallets::SignInPayload>(wrapped && !wrapped->IsNull() ? *wrapped : answer);

    const std::string signature = co_await wallet->PersonalSign(Wallets::BuildSignInMessage(payload));
    // Sends back the same parsed payload that the message was built from, so that the signature
    // and the fields belong together. The body nests twice: {"payload": {"Payload": ...,
    // "Signature": ...}}.
    const Json signedPayload = Json::Object({{"Payload", ToJson(payload)}, {"Signature", signature}});
    co_return FromJson<LoginResponse>(
        co_await _kit.Transport().Post(_endpoints.Http + "/auth/login", Json::Object({{"payload", signedPayload}})));
}

// The wallet of the user's token

Task<BlockchainAccountService::InAppWalletPtr> BlockchainAccountService::GetJWTWallet() {
    const User user = RequireUser(co_await _firebaseAuth.GetCurrentUser());
    // The cached wallet serves only while it is connected and belongs to the current user. If A's
    // wallet is cached and B has signed in, the uids differ and a new one is opened.
    if (!_jwtWallet || !_jwtWallet->IsConnected() || _jwtWalletUid != user.UID) {
        _jwtWallet = co_await LoginWithJwt(user);
        // Written after the connection, so when that throws, the old wallet and uid stay paired
        // and the next call tries again.
        _jwtWalletUid = user.UID;
    }
    co_return _jwtWallet;
}

Task<BlockchainAccountService::InAppWalletPtr> BlockchainAccountService::LoginWithJwt(User user) {
    const InAppWalletPtr wallet = co_await _kit.ConnectInAppWallet({Method::JWT}, user.AccessToken);
    Log::Info("Create and connect jwt wallet with address: {}", wallet->GetAddress());
    co_return wallet;
}

Task<> BlockchainAccountService::Disconnect() {
    // The member is emptied before the wallet is disconnected, so a second call finds nothing to
    // do.
    if (const InAppWalletPtr wallet = std::exchange(_jwtWallet, nullptr)) {
        wallet->Disconnect();
    }
    _jwtWalletUid.clear();
    // The list belonged to the user of that wallet.
    _linkedAccounts.reset();
    // Makes this a coroutine; there is no other co_await or co_return in it to do so.
    co_return;
}

// Linking wallets

Task<std::string> BlockchainAccountService::ConnectMetamaskAccount() {
    return ConnectExternalAccount(WalletProvider::MetaMaskWallet, MetaMaskProviderId);
}

Task<std::string> BlockchainAccountService::ConnectWalletConnectAccount() {
    return ConnectExternalAccount(WalletProvider::WalletConnectWallet, WalletConnectProviderId);
}

Task<std::string> BlockchainAccountService::ConnectRoninAccountViaWalletConnect() {
    // Ronin is linked over WalletConnect and is reported to the server under that provider id.
    return ConnectWalletConnectAccount();
}

Task<std::string> BlockchainAccountService::ConnectExternalAccount(WalletProvider provider, std::string providerId) {
    const WalletPtr wallet = co_await _kit.ConnectWallet({provider});
    co_await PostWalletConnect(wallet, Method::Default, providerId);
    // The address is returned only when the server has accepted the link; a refusal leaves as an
    // exception.
    co_return wallet->GetAddress();
}

Task<> BlockchainAccountService::PostWalletConnect(WalletPtr wallet, Method provider, std::string providerId) {
    Log::Info("Authentication handle OnConnected");
    try {
        co_await LogExceptionIfFaulted(LinkWallet(wallet, provider, providerId));
    } catch (const std::exception& error) {
        Log::Info("Error while linking wallet: {}", error.what());
        // Rethrows the same exception, so the caller learns of the failure and the cache below is
        // kept, as no link was added.
        throw;
    }
    _linkedAccounts.reset();
}

Task<> BlockchainAccountService::LinkWallet(WalletPtr wallet, Method provider, std::string providerId) {
    const LinkWalletPayload payload = co_await CreateLinkWalletPayload(wallet, provider, providerId);
    RequireSuccess(co_await _authClient.LinkWallet(payload), "linkWallet");
}

Task<LinkWalletPayload> BlockchainAccountService::CreateLinkWalletPayload(WalletPtr wallet, Method provider,
                                                                          std::string providerId) {
    LinkWalletPayload payload{.WalletAddress = wallet->GetAddress(), .ProviderId = providerId};
    // An external wallet comes with Method::Default, for which no provider is filled in; the
    // provider id alone tells what it is.
    if (provider != Method::Default) {
        payload.Provider = EnumName(provider);
    }
    // The nonce is asked for anew for each payload and signed as it stands, so a payload is made
    // for one use and not kept.
    payload.Signature = co_await wallet->PersonalSign(co_await _authClient.GetNonce(payload.WalletAddress));
    co_return payload;
}

// Linking sign-in methods

Task<> BlockchainAccountService::LinkInAppAccount(Method providerToLink) {
    // This method needs no code, so an empty one is passed.
    return LinkAccount({providerToLink}, {});
}

Task<> BlockchainAccountService::LinkEmail(std::string email, std::string otp) {
    return LinkAccount({.Email = std::move(email)}, std::move(otp));
}

Task<> BlockchainAccountService::LinkPhoneNumber(std::string phoneNumber, std::string otp) {
    return LinkAccount({.PhoneNumber = std::move(phoneNumber)}, std::move(otp));
}

Task<> BlockchainAccountService::LinkAccount(Wallets::InAppWalletOptions method, std::string otp) {
    // The user's JWT wallet is the one that gains the method. The wallet made from `method` only
    // describes what is to be linked.
    const InAppWalletPtr wallet = co_await GetJWTWallet();
    co_await wallet->LinkAccount(_kit.CreateInAppWallet(method), otp);
    // Without this, GetAllLinkedAccounts would go on returning the list from before the link.
    _linkedAccounts.reset();
}

Task<BlockchainAccountService::InAppWalletPtr> BlockchainAccountService::SendOtpForEmail(std::string email) {
    return SendOtp({.Email = std::move(email)});
}

Task<BlockchainAccountService::InAppWalletPtr> BlockchainAccountService::SentOtpForPhone(std::string phoneNumber) {
    return SendOtp({.PhoneNumber = std::move(phoneNumber)});
}

// Touches neither the JWT wallet nor the cache: nothing is linked until the code comes back
// through LinkEmail or LinkPhoneNumber.
Task<BlockchainAccountService::InAppWalletPtr> BlockchainAccountService::SendOtp(Wallets::InAppWalletOptions method) {
    const InAppWalletPtr wallet = _kit.CreateInAppWallet(method);
    co_await wallet->SendOtp();
    co_return wallet;
}

Task<BlockchainAccountService::LinkedAccounts> BlockchainAccountService::GetAllLinkedAccounts() {
    // When the fetch throws, the cache stays empty and the next call asks again. An empty list
    // counts as an answer and is kept.
    if (!_linkedAccounts) {
        _linkedAccounts = co_await FetchAllLinkedAccounts();
    }
    co_return *_linkedAccounts;
}

Task<BlockchainAccountService::LinkedAccounts> BlockchainAccountService::FetchAllLinkedAccounts() {
    const InAppWalletPtr wallet = co_await GetJWTWallet();
    co_return co_await wallet->GetLinkedAccounts();
}

// The smart wallet, and the backend's deputy as its admin

void BlockchainAccountService::PostLoginProcess() {
    // Not awaited, so a login is complete before the smart wallet is ready, and a failure in there
    // does not reach whoever logged in.
    RunPostLoginProcess();
}

Task<> BlockchainAccountService::RunPostLoginProcess() {
    co_await CheckJwtWalletForDeputyAdminAndGiveAccess();
    // The list may have been fetched while the steps above were running, so it is dropped once
    // more at their end.
    _linkedAccounts.reset();
}

Task<> BlockchainAccountService::CheckJwtWalletForDeputyAdminAndGiveAccess() {
    // One snapshot serves both checks below. It does not show a JWT wallet linked on the way, but
    // after that step it is searched only for the smart wallet.
    const WalletList wallets = co_await _authClient.GetWallets();
    const InAppWalletPtr jwtWallet = co_await GetJWTWallet();
    co_await LinkJwtWalletToServerIfNeeded(jwtWallet, wallets);

    const auto smartWallet = co_await _kit.UpgradeToSmartWallet(jwtWallet, DefaultChainId());
    // More than a question: this call may also register the smart wallet and make it the primary
    // one.
    if (co_await HasDeputyAdminAccess(smartWallet->GetAddress(), wallets)) {
        Log::Info("Deputy has admin Access already");
    } else {
        GrantDeputyAdminAccessInBackground(smartWallet);
    }
}

Task<> BlockchainAccountService::LinkJwtWalletToServerIfNeeded(InAppWalletPtr jwtWallet, WalletList wallets) {
    // A wallet that is already listed needs no new link, which spares the player's wallet a
    // signature at each login.
    if (FindWallet(wallets, jwtWallet->GetAddress()) == nullptr) {
        co_await LinkWallet(jwtWallet, Method::JWT, InAppProviderId);
        _linkedAccounts.reset();
        Log::Info("InAppWallet linked to server");
    }
}

// Tells whether the deputy is an admin and, on the way, brings the server's list up to date. An
// unlisted smart wallet is registered and made primary, a listed one that is not primary is made
// so, and a primary one is left alone. The result is the admin state read before those changes.
Task<bool> BlockchainAccountService::HasDeputyAdminAccess(std::string smartWalletAddress, WalletList walletsOnServer) {
    Log::Info("Checking for deputy admin access for smart wallet address: {}", smartWalletAddress);
    try {
        const std::string deputy = co_await _authClient.GetDeputyWalletAddress(smartWalletAddress);
        const bool isAdmin = co_await _authClient.IsAdminSigner(deputy, smartWalletAddress);
        if (const WalletModel* listed = FindWallet(walletsOnServer, smartWalletAddress); listed == nullptr) {
            co_await LinkSmartWalletToServer(smartWalletAddress, deputy);
        } else if (!listed->Primary) {
            RequireSuccess(co_await _authClient.SetPrimaryWallet(smartWalletAddress), "setPrimaryWallet");
        }
        co_return isAdmin;
    } catch (const std::exception& error) {
        Log::Warning("The deputy's access could not be checked: {}", error.what());
        // False also stands for "not known": the caller then goes on to grant the access, as if it
        // were missing.
        co_return false;
    }
}

// Nobody waits for this, so it holds its own share of the wallet through the by-value pointer.
Task<> BlockchainAccountService::GrantDeputyAdminAccessInBackground(std::shared_ptr<Wallets::SmartWallet> smartWallet) {
    Log::Info("Granting deputy admin access in background");
    // Asked for again, because the earlier check returns only a flag and may have failed before it
    // had the address.
    const std::string deputy = co_await _authClient.GetDeputyWalletAddress(smartWallet->GetAddress());
    // Comes before the registration, so when the grant throws, nothing is reported to the server
    // from here.
    co_await smartWallet->AddAdmin(deputy);
    Log::Info("Smart wallet admin added");
    co_await LinkSmartWalletToServer(smartWallet->GetAddress(), deputy);
}

Task<> BlockchainAccountService::LinkSmartWalletToServer(std::string smartWalletAddress,
                                                         std::string deputyWalletAddress) {
    // Registration goes first: if the server refuses it, the primary wallet stays as it was. In
    // one login the check and the grant may both come through here for the same wallet.
    RequireSuccess(co_await _authClient.RegisterDeputy(smartWalletAddress, deputyWalletAddress), "registerDeputy");
    RequireSuccess(co_await _authClient.SetPrimaryWallet(smartWalletAddress), "setPrimaryWallet");
    _linkedAccounts.reset();
    Log::Info("Smart wallet linked to server");
}

} // namespace Trelk::Core::inline Controllers
