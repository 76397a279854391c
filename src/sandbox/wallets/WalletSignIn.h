#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// Uses up the nonce that the wallet has signed and returns its address in checksum form; refuses anything else.
std::string ProveWallet(const Context& context, const std::string& address, const std::string& signature);

/// A custom token for the account that owns a proven wallet. Refuses a wallet without an account as unauthorised.
Json WalletLogin(const Context& context, const std::string& address);

} // namespace Trelk::Sandbox
