#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// A database of tables of one's own, for a server's records. Every value goes in as a bound parameter, never as text
/// of the statement. Not for the player's save, which is the Store.
namespace engine::Sql {

using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
using Row = std::vector<Value>;

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is no database, or SQLite found its pages broken.
class DamagedFile : public SqlError {
public:
    using SqlError::SqlError;
};

/// One connection, used from one thread at a time. Throws SqlError.
class Database {
public:
    /// Makes the file when there is none. A write that has returned outlives a killed process.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// For statements without parameters, such as a table's definition. Several may be separated by semicolons.
    void Script(std::string_view sql);
    /// Runs one statement; answers the rows that it gives.
    std::vector<Row> Query(std::string_view sql, std::initializer_list<Value> parameters = {}) {
        return Query(sql, std::span<const Value>(parameters.begin(), parameters.size()));
    }
    std::vector<Row> Query(std::string_view sql, std::span<const Value> parameters);
    void Execute(std::string_view sql, std::initializer_list<Value> parameters = {}) { Query(sql, parameters); }
    /// The first column of the first row, if there is one.
    std::optional<Value> QueryValue(std::string_view sql, std::initializer_list<Value> parameters = {});

    /// Everything between Begin and Commit lands together, or, after Rollback or a killed process, none of it.
    void Begin();
    void Commit();
    void Rollback();

    /// The names of the tables, for tools that read them.
    std::vector<std::string> Tables();
    /// SQLite's first complaint about the file, its pages, its tables and their indexes; nothing when it is sound. It
    /// reads the whole file.
    std::optional<std::string> FindDamage();
    /// The system lets it read the file alone, as one that is read-only, immutable or on a read-only mount.
    bool IsReadOnly();
    /// Closing leaves the log beside the file rather than folding it in, for a file that is to be set aside as it was
    /// found. The log must then go wherever the file goes.
    void LeaveLogOnClose();

private:
    sqlite3_stmt* Prepared(std::string_view sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
};

/// A value as an integer or a text, for a reader that knows the column's type. A null gives the empty value.
int64_t AsInt(const Value& value);
std::string AsText(const Value& value);

}  // namespace engine::Sql
