#include "sandbox/core/Store.h"

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>

namespace Trelk::Sandbox {

namespace {

/// What SQLite says of a file that is not a database, or no longer a whole one.
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsDamage(int status) {
    const int primary = status & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace

Store::Store(const std::string& path) {
    try {
        Open(path);
    } catch (const DamagedDatabase& damage) {
        _database.reset();
        // The journals belong to the damaged file: left in place they would be played into the new one.
        const std::string aside = Files::KeepAside(path);
        for (const auto* journal : {"-wal", "-shm"}) {
            if (Files::Exists(path + journal)) {
                Files::KeepAside(path + journal);
            }
        }
        Log::Warning("[Sandbox] The world was damaged ({}) and was kept as {}; a new one begins", damage.what(), aside);
        Open(path);
    }
    if (!path.empty()) {
        StartCheckpoints(path);
    }
}

void Store::StartCheckpoints(const std::string& path) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    std::shared_ptr<sqlite3> database(opened, sqlite3_close);
    if (status != SQLITE_OK) {
        // The request thread then copies the journal itself, as SQLite does by default.
        return;
    }
    // A connection that has never read the database does not see its journal, and its checkpoints copy nothing.
    // Once all of it is copied, the journal starts again from its beginning and is cut back to this size.
    constexpr auto LimitJournal = "PRAGMA journal_size_limit = 16777216";
    if (sqlite3_exec(database.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(database.get(), LimitJournal, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return;
    }
    // The writer still copies the journal itself once it passes the limit, which it seldom reaches while the thread
    // keeps up, but which bounds it under a writer that never pauses.
    Execute("PRAGMA wal_autocheckpoint = 4096");
    Execute(LimitJournal);
    _checkpoints = std::jthread([database = std::move(database)](const std::stop_token& stop) {
        using namespace std::chrono_literals;
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, stop, 200ms, [&] { return stop.stop_requested(); })) {
            // Copies what no reader still needs and never waits for the writer, which goes on meanwhile.
            sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
    });
}

void Store::Open(const std::string& path) {
    // SQLite gives its journal the permissions of the database.
    if (!path.empty() && !Files::Exists(path)) {
        Files::Write(path, "", Files::Access::OwnerOnly);
    }
    sqlite3* database = nullptr;
    const int status = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &database);
    _database.reset(database, sqlite3_close);
    if (status != SQLITE_OK) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", path, sqlite3_errstr(status)));
    }
    sqlite3_busy_timeout(database, 5000);
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS documents (collection TEXT, key TEXT, body TEXT NOT NULL,"
            " PRIMARY KEY (collection, key))");
    Execute("CREATE TABLE IF NOT EXISTS damaged (collection TEXT, key TEXT, body TEXT NOT NULL, reason TEXT)");
    // A file whose header survived can still have damaged pages, which would fail some request much later.
    if (const auto verdict = Execute("PRAGMA quick_check"); verdict != std::vector<std::string>{"ok"}) {
        throw DamagedDatabase(verdict.empty() ? "no verdict" : verdict.front());
    }
}

void Store::Transact(const std::function<void()>& work) {
    // Each round sets one document aside, and the work reads only so many.
    constexpr int MaxRounds = 64;
    for (int round = 1;; ++round) {
        try {
            TransactOnce(work);
            return;
        } catch (const DamagedDocument& damage) {
            if (round == MaxRounds) {
                throw std::runtime_error("Too many damaged documents");
            }
            TransactOnce([&] { KeepAside(damage); });
        }
    }
}

void Store::TransactOnce(const std::function<void()>& work) {
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        WriteChanges();
        Execute("COMMIT");
        _open.clear();
    } catch (...) {
        _open.clear();
        if (sqlite3_get_autocommit(_database.get()) == 0) {
            Execute("ROLLBACK");
        }
        throw;
    }
}

void Store::WriteChanges() {
    for (const auto& [address, document] : _open) {
        if (const auto text = document.Serialise(document.Value.get()).ToString(); text != document.Saved) {
            _traffic.Written += text.size();
            Execute("REPLACE INTO documents VALUES (?, ?, ?)", {address.Collection, address.Key, text});
        }
    }
}

std::optional<std::string> Store::Read(const Address& address) {
    auto rows =
        Execute("SELECT body FROM documents WHERE collection = ? AND key = ?", {address.Collection, address.Key});
    if (rows.empty()) {
        return std::nullopt;
    }
    _traffic.Read += rows.front().size();
    return std::move(rows.front());
}

void Store::Erase(const Address& address) {
    Execute("DELETE FROM documents WHERE collection = ? AND key = ?", {address.Collection, address.Key});
    _open.erase(address);
}

void Store::KeepAside(const DamagedDocument& damage) {
    const auto& [collection, key] = damage.Where;
    Execute("INSERT INTO damaged SELECT collection, key, body, ? FROM documents WHERE collection = ? AND key = ?",
            {damage.Reason, collection, key});
    Execute("DELETE FROM documents WHERE (collection = ? OR collection = 'registrations') AND key = ?",
            {collection, key});
    Log::Warning("[Sandbox] The document {}/{} was damaged ({}) and was kept aside in the table \"damaged\"; its "
                 "player, if any, begins anew",
                 collection, key, damage.Reason);
}

std::set<std::string> Store::Keys(const std::string& collection) {
    const auto saved = Execute("SELECT key FROM documents WHERE collection = ?", {collection});
    std::set<std::string> keys(saved.begin(), saved.end());
    for (const auto& [address, document] : _open) {
        if (address.Collection == collection) {
            keys.insert(address.Key);
        }
    }
    return keys;
}

std::pair<std::string, std::string> Store::Largest() {
    const auto name = Execute("SELECT collection || '/' || key FROM documents ORDER BY length(body) DESC LIMIT 1");
    if (name.empty()) {
        return {};
    }
    return {name[0], Execute("SELECT body FROM documents ORDER BY length(body) DESC LIMIT 1").at(0)};
}

std::vector<std::string> Store::Execute(const char* sql, std::initializer_list<std::string_view> parameters) {
    const auto check = [&](int status, int expected) {
        if (status != expected) {
            const std::string message =
                fmt::format("The sandbox's database failed: {}", sqlite3_errmsg(_database.get()));
            if (IsDamage(status)) {
                throw DamagedDatabase(message);
            }
            throw std::runtime_error(message);
        }
    };
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(_database.get(), sql, -1, &prepared, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    int position = 0;
    for (const auto text : parameters) {
        check(sqlite3_bind_text64(prepared, ++position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8),
              SQLITE_OK);
    }
    std::vector<std::string> rows;
    int status = sqlite3_step(prepared);
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared)) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        rows.emplace_back(text, sqlite3_column_bytes(prepared, 0));
    }
    check(status, SQLITE_DONE);
    return rows;
}

} // namespace Trelk::Sandbox
