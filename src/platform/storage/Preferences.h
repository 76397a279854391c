#pragma once

#include "platform/json/Json.h"

namespace Trelk {

/// Small values that survive a restart, in one owner-only file. Every change is written at once; a write that
/// fails is logged and the value holds for this run. A damaged file is kept aside and gives the defaults.
class Preferences {
public:
    /// "preferences.json" in the data directory.
    Preferences();
    explicit Preferences(std::string path);

    bool HasKey(std::string_view key) const;
    /// A key that is missing or holds another kind gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    void Set(std::string_view key, Json value);
    void Save() const;

    std::string _path;
    Json _values = Json::Object();
};

} // namespace Trelk
