#pragma once

#include <boost/describe.hpp>

namespace Trelk::Wallets {

/// How the owner of an in-app wallet proves who they are. `Default` stands for an e-mail address or a phone number.
BOOST_DEFINE_ENUM_CLASS(AuthProvider, Default, Google, Apple, Facebook, JWT, AuthEndpoint, Discord, Farcaster, Telegram,
                        Siwe, Line, Guest, X, Coinbase, Github, Twitch, Steam, Backend, SiweExternal)

} // namespace Trelk::Wallets
