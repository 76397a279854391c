/*
 * Loads the configuration in layers and can redirect it to a local server. The shipped file is
 * read over the built-in defaults, then an optional second file over the result, and each pass
 * checks the setting names before reading and the required addresses after.
 */
#include "app/root/AppConfiguration.h"

#include "platform/json/Records.h"
#include "platform/storage/Files.h"
#include "platform/text/Url.h"

namespace Trelk::Core::inline Models {
namespace {

/// A misspelt setting would otherwise leave its default in place, unnoticed.
void RejectUnknownSettings(const Json& given, const Json& known, const std::string& prefix) {
    // Names match regardless of case. The prefix grows with each level, so a wrong "htp" inside
    // "endpoints" is reported as "endpoints.htp".
    for (const auto& [key, value] : given.Members()) {
        const Json* setting = known.FindIgnoreCase(key);
        if (!setting) {
            throw JsonException(fmt::format("\"{}{}\" is not a setting", prefix, key));
        }
        // Descends only when both sides are objects; a value of the wrong kind is left for
        // ReadInto to deal with.
        if (setting->IsObject() && value.IsObject()) {
            RejectUnknownSettings(value, *setting, prefix + key + ".");
        }
    }
}

void RequireAddress(const std::string& address, std::string_view setting) {
    if (!Url::TryParse(address)) {
        throw JsonException(fmt::format("\"{}\" must be a full address when a backend is configured", setting));
    }
}

void ReadFile(const std::string& path, AppConfiguration& configuration) {
    try {
        const Json settings = Json::Parse(Files::Read(path));
        // The known names are those of the configuration itself written as JSON, so a newly
        // described member is accepted without a list to maintain here.
        RejectUnknownSettings(settings, ToJson(configuration), "");
        ReadInto(settings, configuration);
        // Checks the merged result, not the file alone: an override may set one address and
        // inherit the others from the shipped file.
        if (configuration.HasBackend()) {
            RequireAddress(configuration.Endpoints.Http, "endpoints.http");
            RequireAddress(configuration.Endpoints.WebSocket, "endpoints.webSocket");
            RequireAddress(configuration.GraphQL.GraphQLEndpointURL, "graphQL.graphQLEndpointURL");
            RequireAddress(configuration.SignIn.AccountsUrl, "signIn.accountsUrl");
            RequireAddress(configuration.SignIn.TokenUrl, "signIn.tokenUrl");
        }
    } catch (const JsonException& error) {
        throw FileException(fmt::format("{}: {}", path, error.what()));
    }
}

} // namespace

AppConfiguration AppConfiguration::Load(const std::optional<std::string>& path) {
    AppConfiguration configuration;
    ReadFile(AssetPath("halvora.json"), configuration);
    if (path) {
        ReadFile(*path, configuration);
    }
    return configuration;
}

void AppConfiguration::UseLocalBackend(const std::string& httpUrl, const std::string& socketUrl) {
    Endpoints = {.WebSocket = socketUrl, .Http = httpUrl};
    GraphQL.GraphQLEndpointURL = httpUrl + "/graphql";
    const std::string host = httpUrl.substr(httpUrl.find("://") + 3);
    // Pattern carries no "{0}" here, so other environments lead to the same host too.
    ClientConfig = {.Scheme = "http", .Staging = host, .Preview = host, .Pattern = host};
    SignIn.AccountsUrl = httpUrl + "/identity/v1/accounts";
    SignIn.TokenUrl = httpUrl + "/identity/v1/token";
    DebugPanel.AgainstSandbox = true;
    for (auto* kit : {&WalletKit.Staging, &WalletKit.Preview}) {
        kit->ServiceUrl = httpUrl + "/wallet";
        kit->RpcUrl = httpUrl + "/chain";
    }
}

} // namespace Trelk::Core::inline Models
