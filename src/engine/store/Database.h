#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/store/Store.h"

struct sqlite3;

namespace engine::Store {

using Values = std::map<std::string, Value, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;

class DatabaseError : public std::runtime_error {
public:
    enum class Cause { InUse, Damaged, Full, Unwritable };

    DatabaseError(Cause cause, const char* message) : std::runtime_error(message), cause(cause) {}

    Cause cause;
};

/// The store's file: one table of keys and values, locked for as long as it is open. Throws DatabaseError.
class Database {
public:
    /// Reads everything into `values`. A damaged file is left untouched.
    Database(const std::filesystem::path& file, Durability durability, Values& values);

    /// In one transaction; a changed key that `values` lacks is deleted.
    void Write(const Values& values, const KeySet& changed);
    /// Waits until what has been written is on the disk itself.
    void Sync();

private:
    void Execute(const char* sql);
    void Verify();
    /// Throws a damaged file's error for any table but the store's own. Whether the file has no table yet.
    bool CheckShape();
    Values ReadAll();
    void WriteRows(const Values& values, const KeySet& changed);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace engine::Store
