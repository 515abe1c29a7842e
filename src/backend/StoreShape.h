#pragma once

#include <optional>
#include <string>

namespace engine::Sql {
class Database;
}

namespace backend {

/// Whether the store's tables are those that the services' statements make: their columns, keys and indexes. The
/// first that differs, as "the table players", or nothing. Tables that no service makes, and those that are not there
/// yet, are not looked at.
std::optional<std::string> FindOtherShape(engine::Sql::Database& store);

}  // namespace backend
