/*
 * Runs the start-up loads: the server time, the configuration and the player's state. The
 * configuration comes from a cached copy if its checksum equals the server's, and otherwise from a
 * download that is then cached. The state query is sent without waiting for the configuration, but
 * its readers run only after a first configuration has been applied; a shared task source carries
 * that outcome from one load to the other. The slices supply the query parts and the readers.
 */
#include "backend/clients/AggregatedHalvoraClient.h"

#include "backend/clients/IGraphQLClient.h"
#include "backend/models/TimeProvider.h"
#include "platform/kits/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace Trelk::Core::inline Clients {
namespace {

std::string GetCachedConfigFilePath() {
    return DataPath(AggregatedHalvoraClient::CachedConfigurationFileName);
}

std::optional<std::string> ChecksumOf(const Json& answer) {
    const Json& checksum = answer.Get("checksum");
    // A number is turned into text so that both sides compare as strings; anything else, such as
    // null, counts as no checksum.
    return checksum.IsString() || checksum.IsNumber() ? std::optional(checksum.AsString()) : std::nullopt;
}

// Stops at the first reader that throws, with the earlier ones already applied. After a bad cached
// copy all of them are run on the download, so a reader must bear a second run.
void Apply(const std::vector<StartupSlices::Reader>& readers, const Json& answer) {
    for (const auto& read : readers) {
        read(answer);
    }
}

} // namespace

AggregatedHalvoraClient::AggregatedHalvoraClient(IGraphQLClient& graphQLClient, TimeProvider& timeProvider,
                                                 const StartupSlices& slices, const Device& device)
    : _graphQLClient(graphQLClient), _timeProvider(timeProvider), _slices(slices), _device(device) {}

Task<> AggregatedHalvoraClient::FetchServerTime() {
    const std::string query = "query FetchServerTime { " + TimeProvider::ServerTimeQueryFragments() + " }";
    _timeProvider.UpdateServerTimeFromResponse(co_await _graphQLClient.FetchResilient(query));
}

Task<> AggregatedHalvoraClient::FetchHalvoraConfiguration() {
    const TaskSource<bool> available = FirstConfigurationLoad();
    try {
        co_await ApplyConfiguration();
    } catch (...) {
        // Wakes a waiting state load with the failure; without this it would wait for ever.
        available.SetResult(false);
        throw;
    }
    available.SetResult(true);
}

Task<> AggregatedHalvoraClient::ApplyConfiguration() {
    if (const auto cached = co_await CurrentCachedConfiguration()) {
        // A damaged file can keep its checksum; read as it is, it would fail every start, so it is downloaded anew.
        try {
            Apply(_slices.ConfigurationReaders, *cached);
            co_return;
        } catch (const std::exception& error) {
            Log::Warning("The cached configuration could not be read, and is downloaded again: {}", error.what());
        }
        // The copy in memory goes as well as the file, because LoadCachedConfiguration returns it
        // before it looks at the disk.
        _cachedConfiguration.reset();
        ClearCachedConfiguration();
    }
    Apply(_slices.ConfigurationReaders, co_await FetchHalvoraConfigurationFromServer());
}

Task<> AggregatedHalvoraClient::FetchHalvora() {
    // Taken before the request, so this load keeps the outcome of the configuration load it began
    // with, even if a retry replaces the source meanwhile.
    const Task<bool> configured = FirstConfigurationLoad().GetTask();
    // State parts a and b with account part c give: a b account { c }.
    const std::string body = fmt::format("{} account {{ {} }}", Join(_slices.State, " "), Join(_slices.Account, " "));
    // GraphQL refuses a variable that is declared but not used.
    const std::string query = fmt::format("query AggregatedHalvoraDataQuery{} {{ {} }}",
                                          Contains(body, "$userId") ? "($userId: String!)" : "", body);
    const Json answer = co_await _graphQLClient.FetchResilient(query, Json::Object({{"userId", _slices.UserId()}}));
    if (!co_await configured) {
        throw std::runtime_error("The configuration could not be loaded.");
    }
    Apply(_slices.StateReaders, answer);
}

void AggregatedHalvoraClient::ClearCachedConfiguration() {
    Files::Delete(GetCachedConfigFilePath());
}

Task<std::optional<Json>> AggregatedHalvoraClient::CurrentCachedConfiguration() {
    std::optional<std::string> cachedChecksum;
    std::optional<std::string> serverChecksum;
    if (const auto& cached = LoadCachedConfiguration()) {
        cachedChecksum = ChecksumOf(*cached);
        serverChecksum = co_await FetchChecksumFromServer();
        // Two missing checksums would compare equal, so the server's must be present for the
        // cached copy to count as current.
        if (serverChecksum && serverChecksum == cachedChecksum) {
            co_return cached;
        }
    }
    Log::Warning("Fetching configuration from server. Checksums are {} and {}", cachedChecksum.value_or("(null)"),
                 serverChecksum.value_or("(null)"));
    co_return std::nullopt;
}

Task<std::optional<std::string>> AggregatedHalvoraClient::FetchChecksumFromServer() {
    co_return ChecksumOf(co_await _graphQLClient.FetchResilient("query { checksum }"));
}

Task<Json> AggregatedHalvoraClient::FetchHalvoraConfigurationFromServer() {
    Json configuration = co_await _graphQLClient.FetchResilient(AggregatedHalvoraConfigurationQuery());
    CacheConfiguration(configuration);
    co_return configuration;
}

std::string AggregatedHalvoraClient::AggregatedHalvoraConfigurationQuery() const {
    // The checksum is requested along with the data, so the saved file holds the value that later
    // starts compare.
    return "query AggregatedHalvoraConfigurationQuery { checksum " + Join(_slices.Configuration, " ") + " }";
}

const std::optional<Json>& AggregatedHalvoraClient::LoadCachedConfiguration() {
    // Once read, the copy is served from memory. On the web, without a file or after a failed
    // parse the result is empty.
    if (_cachedConfiguration || _device.IsWeb() || !Files::Exists(GetCachedConfigFilePath())) {
        return _cachedConfiguration;
    }
    try {
        _cachedConfiguration = Json::Object(Json::Parse(Files::Read(GetCachedConfigFilePath())).Members());
    } catch (const std::runtime_error&) {
        Log::Warning("Could not load cached configuration from resources. Make sure it is valid JSON.");
    }
    return _cachedConfiguration;
}

void AggregatedHalvoraClient::CacheConfiguration(const Json& configuration) const {
    if (_device.IsWeb()) {
        return;
    }
    try {
        Files::Write(GetCachedConfigFilePath(), configuration.ToIndentedString());
    } catch (const FileException&) {
        Log::Exception();
    }
}

/// The outcome that a state load waits for. After a failure, the next load starts it afresh.
TaskSource<bool> AggregatedHalvoraClient::FirstConfigurationLoad() {
    // A pending source is handed out as it is, so either load may come first; after a success
    // later state loads do not wait.
    if (_configurationAvailable.IsCompleted() && !_configurationAvailable.GetTask().Result()) {
        _configurationAvailable = {};
    }
    return _configurationAvailable;
}

} // namespace Trelk::Core::inline Clients
