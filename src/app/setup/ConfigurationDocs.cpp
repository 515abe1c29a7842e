/*
 * Collects the remote keys from the table rows of configuration.md into a map by name. Lines of
 * another form are skipped without a word, and a missing file gives an empty map.
 */
#include "app/setup/ConfigurationDocs.h"

#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

namespace vintral {
namespace {

constexpr std::string_view RowStart = "| `";
constexpr size_t ColumnCount = 5;

/// The cells of a table's row, trimmed; a cell holds no bar of its own.
std::vector<std::string> Cells(const std::string& row) {
    // Cuts the outer bars first, which would otherwise add an empty cell at each end and spoil the
    // count of columns.
    std::vector<std::string> cells = engine::Split(row.substr(1, row.rfind('|') - 1), '|');
    for (std::string& cell : cells) cell = std::string(engine::Trim(cell));
    return cells;
}

}  // namespace

std::map<std::string, DocumentedKey> DocumentedRemoteKeys(const std::filesystem::path& docs) {
    std::map<std::string, DocumentedKey> keys;
    for (const std::string& line :
         engine::Split(engine::Paths::ReadFile(docs / "configuration.md").value_or(""), '\n')) {
        if (!line.starts_with(RowStart)) continue;
        const std::vector<std::string> cells = Cells(line);
        // The shortest name is one character between backticks, hence 3.
        if (cells.size() != ColumnCount || cells[0].size() < 3 || !cells[0].ends_with('`')) continue;
        keys[cells[0].substr(1, cells[0].size() - 2)] = {cells[1], cells[2], cells[3], cells[4]};
    }
    return keys;
}

}  // namespace vintral
