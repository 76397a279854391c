#pragma once

#include "platform/json/Records.h"
#include "platform/json/Stored.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>

struct sqlite3;

namespace Trelk::Sandbox {

/// Documents in SQLite. A document is a record with `static constexpr auto Collection = "name"`, kept under a key.
///
/// Inside a transaction a document is one object: change it in place, and the commit writes what changed.
/// References to documents end with the transaction.
///
/// A document that cannot be read undoes its transaction. It is then kept aside in the table "damaged", with a
/// warning that names it, and the work runs again without it. One under a player's key also ends that player's
/// registration, so that they are set up anew, as a new world begins in place of a damaged file.
class Store {
public:
    /// Only the owner can read the file. Without a path, nothing outlives the store. A file that is not a whole
    /// database is kept aside, with a warning that says where, and a new one takes its place.
    explicit Store(const std::string& path);

    /// Commits when the work returns; undoes all of it when it throws. Runs it again after a damaged document.
    void Transact(const std::function<void()>& work);
    /// The name and text of the largest stored document, to see how far a long game has grown.
    std::pair<std::string, std::string> Largest();

    /// The bytes of documents read and written since the store was opened, to see what a piece of work costs.
    struct Traffic {
        std::size_t Read = 0;
        std::size_t Written = 0;
    };
    const Traffic& Counted() const { return _traffic; }

    /// Null when there is no such document.
    template <class T>
    T* Find(const std::string& key) {
        const Address address{T::Collection, key};
        if (const auto open = _open.find(address); open != _open.end()) {
            return static_cast<T*>(open->second.Value.get());
        }
        auto saved = Read(address);
        if (!saved) {
            return nullptr;
        }
        std::optional<T> value;
        try {
            value = FromJson<T>(ParseStored(*saved));
        } catch (const JsonException& damage) {
            throw DamagedDocument{address, damage.what()};
        }
        return &Track(address, std::move(*value), *saved);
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

    /// Thrown through the work, which nothing in it catches, to `Transact`.
    struct DamagedDocument {
        Address Where;
        std::string Reason;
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
    /// Copies the journal into the file on a thread of its own, so that no request waits for the disk to sync.
    void StartCheckpoints(const std::string& path);
    std::optional<std::string> Read(const Address& address);
    void Erase(const Address& address);
    void TransactOnce(const std::function<void()>& work);
    void KeepAside(const DamagedDocument& damage);
    std::set<std::string> Keys(const std::string& collection);
    void WriteChanges();
    /// The first column of every row.
    std::vector<std::string> Execute(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::shared_ptr<sqlite3> _database;
    std::map<Address, OpenDocument> _open;
    Traffic _traffic;
    /// Last, so that it stops before the database closes.
    std::jthread _checkpoints;
};

} // namespace Trelk::Sandbox
