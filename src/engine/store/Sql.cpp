/*
 * Runs SQL on one SQLite connection and converts between SQLite's types and Value in both
 * directions. Queries and transaction steps share one path: fetch the compiled statement from a
 * cache keyed by its text, reset it, bind, step to the end and hand back rows copied into memory.
 * Scripts bypass that cache. Failed SQLite calls become exceptions in Check, which tells a damaged
 * file from other errors.
 */
#include "engine/store/Sql.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine::Sql {
namespace {

// How long a statement waits for another process that holds the file, before it fails.
constexpr int BusyMilliseconds = 2000;

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    std::string message = fmt::format("{} ({})", sqlite3_errstr(result), sqlite3_errmsg(connection));
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff gives 11, SQLITE_CORRUPT.
    if ((result & 0xff) == SQLITE_CORRUPT || (result & 0xff) == SQLITE_NOTADB) throw DamagedFile(std::move(message));
    throw SqlError(std::move(message));
}

void Bind(sqlite3* connection, sqlite3_stmt* statement, int place, const Value& value) {
    const int result = std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return sqlite3_bind_null(statement, place);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                return sqlite3_bind_int64(statement, place, held);
            } else if constexpr (std::is_same_v<T, double>) {
                return sqlite3_bind_double(statement, place, held);
            } else {
                // SQLITE_TRANSIENT makes SQLite copy the text. The cached statement keeps its
                // bindings after Query returns, when the caller's string may be gone.
                return sqlite3_bind_text64(statement, place, held.data(), held.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            }
        },
        value);
    Check(connection, result);
}

Value Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_NULL: return nullptr;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The byte count is asked for after the text, so that it measures the UTF-8 form just
            // produced. Blobs take this branch too.
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, because sqlite3_open usually gives a handle even when it fails, and
    // that handle still has to be closed.
    _connection.reset(connection);
    Check(connection, opened);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // The log keeps each commit apart from the file until it is whole; without waiting for the disk, a commit
    // outlives the process though not a power cut.
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

Database::~Database() {
    // Runs before _connection is destroyed; sqlite3_close refuses to close a connection that still
    // has unfinalized statements.
    for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
}

void Database::Script(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a string_view does not promise. It stops at
    // the first statement that fails, and earlier ones stay done unless a transaction encloses
    // them.
    Check(_connection.get(), sqlite3_exec(_connection.get(), std::string(sql).c_str(), nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepared(std::string_view sql) {
    // The exact text is the key and entries stay until the destructor, so values belong in
    // parameters: building them into the text would add a statement for each.
    if (const auto kept = _statements.find(sql); kept != _statements.end()) return kept->second;
    sqlite3_stmt* statement = nullptr;
    Check(_connection.get(),
          sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    // SQLite reports success but gives no statement for text that is blank or only a comment.
    if (!statement) throw SqlError("The statement is empty");
    _statements.emplace(std::string(sql), statement);
    return statement;
}

std::vector<Row> Database::Query(std::string_view sql, std::span<const Value> parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    // An earlier call may have thrown between binding and the last step, and SQLite refuses to
    // bind to a statement still in progress.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLite would read an unbound parameter as NULL. Two placeholders with one value therefore
    // throw here, before anything runs.
    if (static_cast<int>(parameters.size()) != sqlite3_bind_parameter_count(statement)) {
        throw SqlError(fmt::format("The statement takes {} parameters, not {}", sqlite3_bind_parameter_count(statement),
                                   parameters.size()));
    }
    // Parameters count from 1, unlike columns, which count from 0.
    int place = 0;
    for (const Value& parameter : parameters) Bind(_connection.get(), statement, ++place, parameter);

    std::vector<Row> rows;
    for (;;) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE) break;
        if (result != SQLITE_ROW) {
            sqlite3_reset(statement);
            Check(_connection.get(), result);
        }
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(Column(statement, column));
    }
    sqlite3_reset(statement);
    return rows;
}

std::optional<Value> Database::QueryValue(std::string_view sql, std::initializer_list<Value> parameters) {
    std::vector<Row> rows = Query(sql, parameters);
    // No row gives nullopt, whereas a row holding NULL gives a Value that holds nullptr.
    if (rows.empty() || rows.front().empty()) return std::nullopt;
    return std::move(rows.front().front());
}

void Database::Begin() {
    // Takes the write lock at once, so the wait for another writer happens here and not at the
    // first write inside the transaction.
    Execute("BEGIN IMMEDIATE");
}

void Database::Commit() {
    Execute("COMMIT");
}

void Database::Rollback() {
    // SQLite ends the transaction by itself after some errors, such as a full disk; a ROLLBACK
    // would then fail and hide the first error.
    if (!sqlite3_get_autocommit(_connection.get())) Execute("ROLLBACK");
}

std::vector<std::string> Database::Tables() {
    std::vector<std::string> names;
    for (const Row& row : Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        names.push_back(AsText(row.at(0)));
    }
    return names;
}

std::optional<std::string> Database::FindDamage() {
    // Not the quick check: that one leaves out whether each index holds its table's rows, and an index that lost one
    // answers as though the row were not there.
    const std::optional<Value> first = QueryValue("PRAGMA integrity_check(1)");
    // Damage that stops the check itself from running arrives as an exception from the query, not
    // as a verdict.
    const std::string verdict = first ? AsText(*first) : "";
    if (verdict == "ok") return std::nullopt;
    return verdict.empty() ? "it gives no verdict" : verdict;
}

bool Database::IsReadOnly() {
    // A file that the system lets it read alone, as one that is immutable, opens so, and each write then fails.
    return sqlite3_db_readonly(_connection.get(), "main") == 1;
}

void Database::LeaveLogOnClose() {
    Check(_connection.get(), sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

int64_t AsInt(const Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return *number;
    // Drops the fraction: 2.9 gives 2 and -2.9 gives -2. Text is not parsed and gives 0.
    if (const auto* real = std::get_if<double>(&value)) return static_cast<int64_t>(*real);
    return 0;
}

std::string AsText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return {};
}

}  // namespace engine::Sql
