#pragma once

#include "platform/json/Records.h"

#include <map>
#include <set>
#include <typeindex>

namespace Trelk::Sandbox {

/// A content file that is missing, malformed or breaks a rule.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContentCheck;

/// The game's content. Each file is read once into a record with `static constexpr auto File = "name.json"`,
/// which may have a `void Check(const ContentCheck&) const`.
class Content {
public:
    explicit Content(std::string directory) : _directory(std::move(directory)) {}

    template <class T>
    const T& Get();

    /// Changes whenever a file read so far does.
    std::string Checksum() const;

private:
    Json Read(const std::string& file);

    std::string _directory;
    std::map<std::type_index, std::shared_ptr<const void>> _records;
    std::map<std::string, std::string> _hashes;
};

/// Checks one entry of a content file, and names both when a rule is broken.
class ContentCheck {
public:
    ContentCheck(Content& content, std::string place) : _content(content), _place(std::move(place)) {}

    /// The check of an entry inside this one.
    ContentCheck At(const auto& entry) const { return {_content, fmt::format("{}: {}", _place, entry)}; }

    void That(bool holds, std::string_view problem) const {
        if (!holds) {
            throw ContentError(fmt::format("{}: {}", _place, problem));
        }
    }

    template <class Range, class Member>
    void Unique(const Range& entries, Member key) const {
        std::set<std::decay_t<decltype(entries.front().*key)>> seen;
        for (const auto& entry : entries) {
            At(entry.*key).That(seen.insert(entry.*key).second, "is listed twice");
        }
    }

    /// Another file, for what this one refers to.
    template <class T>
    const T& Get() const {
        return _content.Get<T>();
    }

private:
    Content& _content;
    std::string _place;
};

template <class T>
const T& Content::Get() {
    if (const auto known = _records.find(typeid(T)); known != _records.end()) {
        return *static_cast<const T*>(known->second.get());
    }
    const auto record = std::make_shared<T>();
    try {
        ReadInto(Read(T::File), *record);
    } catch (const JsonException& error) {
        throw ContentError(fmt::format("{}: {}", T::File, error.what()));
    }
    _records[typeid(T)] = record;
    if constexpr (requires { &T::Check; }) {
        record->Check(ContentCheck(*this, T::File));
    }
    return *record;
}

} // namespace Trelk::Sandbox
