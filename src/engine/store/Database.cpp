#include "engine/store/Database.h"

#include <limits>
#include <optional>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine::Store {
namespace {

constexpr int BusyMilliseconds = 50;

/// As SQLite keeps it in the schema.
constexpr const char* TableSql = "CREATE TABLE saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

DatabaseError::Cause CauseOf(int result) {
    switch (result) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DatabaseError::Cause::InUse;
        case SQLITE_ERROR:  // The statements are fixed, so it is the table that is wrong.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return DatabaseError::Cause::Damaged;
        case SQLITE_FULL: return DatabaseError::Cause::Full;
        default: return DatabaseError::Cause::Unwritable;
    }
}

int Checked(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw DatabaseError(CauseOf(result), sqlite3_errstr(result));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Checked(sqlite3_prepare_v2(connection, sql, -1, &_handle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_handle); }

    bool NextRow() { return Checked(sqlite3_step(_handle)) == SQLITE_ROW; }

    template <class... Parameters>
    void Run(const Parameters&... parameters) {
        int place = 0;
        (Bind(++place, parameters), ...);
        NextRow();
        sqlite3_reset(_handle);
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, sqlite3_column_bytes(_handle, column)) : std::string();
    }

    /// Nothing for an integer that an int cannot hold, which the store never writes.
    std::optional<Value> Read(int column) {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(_handle, column);
                if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return {};
                return static_cast<int>(number);
            }
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_handle, column));
            // SQLite stores NaN as NULL.
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
            default: return Text(column);
        }
    }

private:
    void Bind(int place, int value) { Checked(sqlite3_bind_int(_handle, place, value)); }
    void Bind(int place, float value) { Checked(sqlite3_bind_double(_handle, place, value)); }
    void Bind(int place, const std::string& text) {
        Checked(sqlite3_bind_text64(_handle, place, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void Bind(int place, const Value& value) {
        std::visit([&](const auto& held) { Bind(place, held); }, value);
    }

    sqlite3_stmt* _handle = nullptr;
};

}  // namespace

Database::Database(const std::filesystem::path& file, Durability durability, Values& values)
    : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Checked(opened);

    // Closing folds the log into the file, which must not happen to one that turns out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    // The whole file is taken before anything is read, and kept, so that of two copies that start together one has it.
    // A copy that is only reading the file for a moment is waited for.
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    Execute("BEGIN EXCLUSIVE");
    Execute("COMMIT");
    Execute(durability == Durability::PowerCut ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    // Nothing is written before the file has been found sound, so that a damaged one is set aside as it was found.
    Verify();
    const bool isNew = CheckShape();
    Values stored = isNew ? Values() : ReadAll();
    Execute("PRAGMA journal_mode = WAL");
    if (isNew) Execute(TableSql);
    // A write now, so that a read-only file shows at launch and not when progress is lost.
    Execute("PRAGMA user_version = 1");
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    values = std::move(stored);
}

void Database::Write(const Values& values, const KeySet& changed) {
    Execute("BEGIN");
    try {
        WriteRows(values, changed);
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Sync() {
    Execute("PRAGMA wal_checkpoint");
}

void Database::Execute(const char* sql) {
    Checked(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Verify() {
    Statement check(_connection.get(), "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") Checked(SQLITE_CORRUPT);
}

bool Database::CheckShape() {
    // Another table, a view, a trigger, an index, a constraint or another type of key would make the writes fail or
    // pile up. Exactly the table that the store makes is accepted.
    Statement schema(_connection.get(), "SELECT type, name, sql FROM sqlite_master");
    int objects = 0;
    while (schema.NextRow()) {
        ++objects;
        if (schema.Text(0) != "table" || schema.Text(1) != "saved" || schema.Text(2) != TableSql) {
            Checked(SQLITE_CORRUPT);
        }
    }
    return objects == 0;
}

Values Database::ReadAll() {
    Values values;
    for (Statement rows(_connection.get(), "SELECT key, value FROM saved"); rows.NextRow();) {
        std::optional<Value> value = rows.Read(1);
        if (!value) {
            // Damaged: it reads as missing, and stays in the file as it was until it is written again.
            Log::Warning("The saved value of {} is out of range, and is left unread.", rows.Text(0));
            continue;
        }
        values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void Database::WriteRows(const Values& values, const KeySet& changed) {
    Statement put(_connection.get(), "REPLACE INTO saved (key, value) VALUES (?, ?)");
    Statement erase(_connection.get(), "DELETE FROM saved WHERE key = ?");
    for (const std::string& key : changed) {
        if (const auto present = values.find(key); present != values.end()) {
            put.Run(key, present->second);
        } else {
            erase.Run(key);
        }
    }
}

}  // namespace engine::Store
