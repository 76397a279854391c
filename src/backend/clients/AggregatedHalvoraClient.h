#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Models {
class TimeProvider;
}

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// What the features ask for at start-up, and who reads the answers. Every list is used in its order.
struct StartupSlices {
    /// Takes the answer's data object.
    using Reader = std::function<void(const Json&)>;

    std::vector<std::string> Configuration;
    std::vector<Reader> ConfigurationReaders;

    /// The selections of the state query: those at its top level, and those inside `account`.
    std::vector<std::string> State;
    std::vector<std::string> Account;
    std::vector<Reader> StateReaders;

    /// The signed-in player's UID.
    std::function<std::string()> UserId;
};

/// Loads the whole game with one query for the configuration, which is cached by its checksum, and one for the state.
class AggregatedHalvoraClient : public Owner {
public:
    static constexpr const char* CachedConfigurationFileName = "halvora-cached-config";

    AggregatedHalvoraClient(IGraphQLClient& graphQLClient, TimeProvider& timeProvider, const StartupSlices& slices,
                            const Device& device);

    Task<> FetchServerTime();
    /// Applies the cached configuration when it is current, and a downloaded one otherwise.
    Task<> FetchHalvoraConfiguration();
    /// Asks for the state at once and applies it after the first configuration; fails when that load fails.
    Task<> FetchHalvora();

    static void ClearCachedConfiguration();

private:
    /// Applies the cached configuration when it is current and readable, else a fresh download.
    Task<> ApplyConfiguration();
    /// The cached configuration when its checksum is the server's.
    Task<std::optional<Json>> CurrentCachedConfiguration();
    Task<std::optional<std::string>> FetchChecksumFromServer();
    /// Downloads the whole configuration and caches it.
    Task<Json> FetchHalvoraConfigurationFromServer();
    std::string AggregatedHalvoraConfigurationQuery() const;
    const std::optional<Json>& LoadCachedConfiguration();
    void CacheConfiguration(const Json& configuration) const;
    TaskSource<bool> FirstConfigurationLoad();

    IGraphQLClient& _graphQLClient;
    TimeProvider& _timeProvider;
    const StartupSlices& _slices;
    const Device& _device;
    std::optional<Json> _cachedConfiguration;
    /// Ends with whether the configuration was applied.
    TaskSource<bool> _configurationAvailable;
};

} // namespace Trelk::Core::inline Clients
