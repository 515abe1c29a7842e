#pragma once

#include <string_view>

#include "playtest/Failure.h"

namespace levels {

/// The row of a table that a recipe asks for by name.
template <class Table>
const auto& FindNamed(const Table& table, std::string_view name) {
    for (const auto& row : table) {
        if (row.name == name) return row;
    }
    playtest::Fail("nothing is called \"{}\"", name);
}

}  // namespace levels
