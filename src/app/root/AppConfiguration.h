#pragma once

#include "app/models/Configurations.h"
#include "auth/models/WalletConfigurations.h"
#include "bots/models/DebugPanelConfiguration.h"
#include "platform/signin/SignInConfiguration.h"
#include "services/models/AppLovinConfiguration.h"

namespace Trelk::Core::inline Models {

/// The configuration file; docs/configuration.md describes it.
struct AppConfiguration {
    /// The shipped assets/halvora.json, under what the given file sets. Raises, in one line, for a file that is
    /// missing, is not JSON, or has a setting that is unknown or of the wrong kind.
    static AppConfiguration Load(const std::optional<std::string>& path = {});

    bool HasBackend() const { return !Endpoints.Http.empty(); }
    /// Points every address at one server on this machine.
    void UseLocalBackend(const std::string& httpUrl, const std::string& socketUrl);

    BuildConfigurationReferences Build;
    ChainConfiguration Chain;
    EndpointConfiguration Endpoints;
    GraphQLConfiguration GraphQL;
    ClientConfigHosts ClientConfig;
    SignInConfiguration SignIn;
    WalletKitTemplates WalletKit;
    RoninWalletLinks RoninWallet;
    LinksConfiguration Links;
    AppLovinConfiguration Ads;
    DebugPanelConfiguration DebugPanel;
};
BOOST_DESCRIBE_STRUCT(AppConfiguration, (),
                      (Build, Chain, Endpoints, GraphQL, ClientConfig, SignIn, WalletKit, RoninWallet, Links, Ads,
                       DebugPanel))

} // namespace Trelk::Core::inline Models
