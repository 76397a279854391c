#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>

// The sections of the configuration file. Each is bound in the project container under its own type.
namespace Trelk::Core::inline Models {

/// What identifies a build, and where it is deployed.
struct BuildConfigurationReferences {
    int BuildNumber = 0;
    std::string CommitSha;
    /// The partner's web page; "{0}" receives the player's UID.
    std::string VantryUrlTemplate;
    /// A secret: never logged.
    std::string AdminApiToken;
    std::string Environment = "staging";
};
BOOST_DESCRIBE_STRUCT(BuildConfigurationReferences, (),
                      (BuildNumber, CommitSha, VantryUrlTemplate, AdminApiToken, Environment))

/// The blockchain network of wallets, contracts and explorer links.
struct ChainConfiguration {
    int ChainId = 0;
};
BOOST_DESCRIBE_STRUCT(ChainConfiguration, (), (ChainId))

/// The base addresses that request paths are appended to.
struct EndpointConfiguration {
    std::string WebSocket;
    std::string Http;
    /// What an "ipfs://" picture's content address is appended to.
    std::string IpfsGateway;
};
BOOST_DESCRIBE_STRUCT(EndpointConfiguration, (), (WebSocket, Http, IpfsGateway))

struct GraphQLConfiguration {
    std::string GraphQLEndpointURL;
    /// A longer query goes by POST.
    int MaxRequestSizeForGet = 2048;
};
BOOST_DESCRIBE_STRUCT(GraphQLConfiguration, (), (GraphQLEndpointURL, MaxRequestSizeForGet))

/// Where each environment keeps the document that announces maintenance.
struct ClientConfigHosts {
    std::string Scheme = "https";
    std::string Staging;
    std::string Preview;
    /// For any other environment; "{0}" receives its name.
    std::string Pattern;
};
BOOST_DESCRIBE_STRUCT(ClientConfigHosts, (), (Scheme, Staging, Preview, Pattern))

/// The places outside the game that its screens lead to.
struct LinksConfiguration {
    std::string SupportAddress;
    std::string Community;
    std::string AndroidStore;
    std::string IOSStore;
};
BOOST_DESCRIBE_STRUCT(LinksConfiguration, (), (SupportAddress, Community, AndroidStore, IOSStore))

} // namespace Trelk::Core::inline Models
