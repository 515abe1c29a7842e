#include "backend/StoreShape.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "backend/Routes.h"
#include "engine/store/Sql.h"

namespace backend {
namespace {

using namespace engine;

/// A table's columns in order, with their types, NOT NULL and place in the primary key; its keys, each with its
/// columns, whether it is unique and whether it is partial; and its indexes so, by their names.
struct Shape {
    std::string columns;
    std::vector<std::string> keys;
    std::map<std::string, std::string> indexes;
};

Shape ShapeOf(Sql::Database& store, const std::string& table) {
    Shape shape;
    for (const Sql::Row& column :
         store.Query(R"(SELECT name, type, "notnull", pk FROM pragma_table_info(?) ORDER BY cid)", {table})) {
        shape.columns += fmt::format("{} {} {} {};", Sql::AsText(column.at(0)), Sql::AsText(column.at(1)),
                                     Sql::AsInt(column.at(2)), Sql::AsInt(column.at(3)));
    }
    for (const Sql::Row& index :
         store.Query(R"(SELECT name, "unique", origin, partial FROM pragma_index_list(?))", {table})) {
        const std::string name = Sql::AsText(index.at(0));
        const std::string origin = Sql::AsText(index.at(2));
        std::string key = fmt::format("{} {} {} (", origin, Sql::AsInt(index.at(1)), Sql::AsInt(index.at(3)));
        for (const Sql::Row& column : store.Query("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {name})) {
            key += Sql::AsText(column.at(0)) + ",";
        }
        key += ")";
        if (origin == "c") {
            shape.indexes.emplace(name, std::move(key));
        } else {
            shape.keys.push_back(std::move(key));
        }
    }
    std::ranges::sort(shape.keys);
    return shape;
}

/// The same columns and keys; an index that is not there yet is made as it should be, but one of the same name must
/// be the same.
bool IsShapedAs(const Shape& found, const Shape& expected) {
    if (found.columns != expected.columns || found.keys != expected.keys) return false;
    return std::ranges::all_of(expected.indexes, [&](const auto& index) {
        const auto present = found.indexes.find(index.first);
        return present == found.indexes.end() || present->second == index.second;
    });
}

}  // namespace

std::optional<std::string> FindOtherShape(Sql::Database& store) {
    Sql::Database expected(":memory:");
    for (const std::string_view tables : AllTables()) expected.Script(tables);
    const std::vector<std::string> present = store.Tables();
    for (const std::string& table : expected.Tables()) {
        // One that is not there yet is made as it should be.
        if (std::ranges::find(present, table) == present.end()) continue;
        if (!IsShapedAs(ShapeOf(store, table), ShapeOf(expected, table))) return fmt::format("the table {}", table);
    }
    return std::nullopt;
}

}  // namespace backend
