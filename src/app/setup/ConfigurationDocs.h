#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vintral {

/// A remote key's row in the documentation.
struct DocumentedKey {
    /// How the value is written: int, float, bool, text, int list, record or record list.
    std::string type;
    std::string defaultValue;
    std::string shipped;  ///< empty when no shipped file gives the key a value
    std::string does;
};

/// The remote keys that `docs/configuration.md` lists, by name, from the rows of its tables.
std::map<std::string, DocumentedKey> DocumentedRemoteKeys(const std::filesystem::path& docs);

}  // namespace vintral
