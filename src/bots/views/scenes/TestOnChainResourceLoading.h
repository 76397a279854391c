#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class IHttpClient;
}

namespace Trelk::Core::inline Models {
struct EndpointConfiguration;
}

namespace Trelk::Core::inline Views {

/// Reads one wallet's balances of a few ERC-20 tokens on the test network, side by side, and logs them.
class TestOnChainResourceLoading : public Component {
public:
    static constexpr int TestNetworkChainId = 84532;

    TestOnChainResourceLoading(IHttpClient& http, const EndpointConfiguration& endpoints)
        : _http(http), _endpoints(endpoints) {}

private:
    void Start() override;
    Task<> Run();

    IHttpClient& _http;
    const EndpointConfiguration& _endpoints;
    Setting<std::vector<std::string>> _contracts{
        this,
        "contracts",
        {"0x7e57000000000000000000000000000000000001", "0x7e57000000000000000000000000000000000002"}};
    Setting<std::string> _wallet{this, "wallet", "0x7e570000000000000000000000000000000000aa"};
    /// The test network's node; empty for the one beside the backend.
    Setting<std::string> _node{this, "node", ""};
};

} // namespace Trelk::Core::inline Views
