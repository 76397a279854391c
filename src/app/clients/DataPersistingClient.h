#pragma once

#include "platform/json/Records.h"
#include "platform/log/Log.h"
#include "platform/storage/Preferences.h"

namespace Trelk::Core::inline Clients {

/// The preference keys that hold a record, and the one that holds the code of the language.
namespace DataPersistingConfig {

inline constexpr auto Settings = "appsettings";
inline constexpr auto SelectedLocale = "selected-locale";
inline constexpr auto Tutorial = "tutorial";
inline constexpr auto Unlock = "unlock";
inline constexpr auto WatchTokens = "watchingtokens";
inline constexpr auto Tracking = "tracking";
inline constexpr auto ScannedEventCodes = "scannedeventcodes";

} // namespace DataPersistingConfig

/// One record that survives a restart.
template <class T>
class IDataPersistingClient {
public:
    virtual ~IDataPersistingClient() = default;

    virtual void Save(const T& data) = 0;
    /// Empty when nothing is stored.
    virtual std::optional<T> Load() = 0;
};

/// Keeps the record as JSON under one preference key. A damaged text counts as nothing stored.
template <class T>
class PreferencesJSONPersistingClient : public IDataPersistingClient<T> {
public:
    PreferencesJSONPersistingClient(std::string dataName, Preferences& preferences)
        : _dataName(std::move(dataName)), _preferences(preferences) {}

    void Save(const T& data) override { _preferences.SetString(_dataName, ToJson(data).ToString()); }

    std::optional<T> Load() override {
        const std::string text = _preferences.GetString(_dataName);
        try {
            return text.empty() ? std::nullopt : ParseJson<std::optional<T>>(text);
        } catch (const JsonException& error) {
            Log::Warning("Ignoring the damaged preference \"{}\": {}", _dataName, error.what());
            return std::nullopt;
        }
    }

private:
    std::string _dataName;
    Preferences& _preferences;
};

} // namespace Trelk::Core::inline Clients
