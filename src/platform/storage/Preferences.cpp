#include "platform/storage/Preferences.h"

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/text/Format.h"

namespace Trelk {

Preferences::Preferences() : Preferences(DataPath("preferences.json")) {}

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    const auto content = Files::TryRead(_path);
    if (!content) {
        return;
    }
    if (auto stored = Json::TryParse(*content); stored && stored->IsObject()) {
        _values = *std::move(stored);
    } else {
        Log::Warning("The preferences are damaged and were kept as {}", Files::KeepAside(_path));
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.Contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = _values.Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json& value = _values.Get(key);
    return value.IsNumber() ? TryParseInt(value.AsString()).value_or(fallback) : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.Remove(key)) {
        Save();
    }
}

void Preferences::DeleteAll() {
    _values = Json::Object();
    Save();
}

void Preferences::Set(std::string_view key, Json value) {
    if (_values.Get(key) != value) {
        _values[key] = std::move(value);
        Save();
    }
}

void Preferences::Save() const {
    try {
        Files::Write(_path, _values.ToIndentedString(), Files::Access::OwnerOnly);
    } catch (const FileException&) {
        Log::Exception();
    }
}

} // namespace Trelk
