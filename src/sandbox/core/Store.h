#pragma once

#include "platform/json/Records.h"

#include <functional>
#include <map>
#include <set>

struct sqlite3;

namespace Trelk::Sandbox {

/// Documents in SQLite. A document is a record with `static constexpr auto Collection = "name"`, kept under a key.
///
/// Inside a transaction a document is one object: change it in place, and the commit writes what changed.
/// References to documents end with the transaction.
class Store {
public:
    /// Only the owner can read the file. Without a path, nothing outlives the store. A file that is not a whole
    /// database is kept aside, with a warning that says where, and a new one takes its place.
    explicit Store(const std::string& path);

    /// Commits when the work returns; undoes all of it when it throws.
    void Transact(const std::function<void()>& work);

    /// Null when there is no such document.
    template <class T>
    T* Find(const std::string& key) {
        const Address address{T::Collection, key};
        if (const auto open = _open.find(address); open != _open.end()) {
            return static_cast<T*>(open->second.Value.get());
        }
        auto saved = Read(address);
        return saved ? &Track(address, ParseJson<T>(*saved), *saved) : nullptr;
    }

    /// Makes the document with its defaults when there is none. A collection of one needs no key.
    template <class T>
    T& Open(const std::string& key = {}) {
        auto* found = Find<T>(key);
        return found ? *found : Track({T::Collection, key}, T{}, {});
    }

    /// Ends every reference to that document.
    template <class T>
    void Erase(const std::string& key) {
        Erase({T::Collection, key});
    }

    template <class T>
    std::set<std::string> Keys() {
        return Keys(T::Collection);
    }

private:
    struct Address {
        std::string Collection;
        std::string Key;
        auto operator<=>(const Address&) const = default;
    };

    struct OpenDocument {
        std::shared_ptr<void> Value;
        Json (*Serialise)(const void*);
        std::string Saved;
    };

    template <class T>
    T& Track(const Address& address, T value, std::string saved) {
        const auto document = std::make_shared<T>(std::move(value));
        _open[address] = {document, [](const void* erased) { return ToJson(*static_cast<const T*>(erased)); },
                          std::move(saved)};
        return *document;
    }

    void Open(const std::string& path);
    std::optional<std::string> Read(const Address& address);
    void Erase(const Address& address);
    std::set<std::string> Keys(const std::string& collection);
    void WriteChanges();
    /// The first column of every row.
    std::vector<std::string> Execute(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::shared_ptr<sqlite3> _database;
    std::map<Address, OpenDocument> _open;
};

} // namespace Trelk::Sandbox
