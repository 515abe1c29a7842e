#include "app/setup/ConfigurationDocs.h"

#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

namespace vintral {
namespace {

constexpr std::string_view RowStart = "| `";
constexpr std::string_view FeatureSection = "## Remote keys";

void AddRows(const std::filesystem::path& page, bool isWhole, std::set<std::string>& keys) {
    bool isInSection = isWhole;
    for (const std::string& line : engine::Split(engine::Paths::ReadFile(page).value_or(""), '\n')) {
        if (!isWhole && line.starts_with("## ")) isInSection = line == FeatureSection;
        if (!isInSection || !line.starts_with(RowStart)) continue;
        const size_t end = line.find('`', RowStart.size());
        if (end != std::string::npos) keys.insert(line.substr(RowStart.size(), end - RowStart.size()));
    }
}

}  // namespace

std::set<std::string> DocumentedRemoteKeys(const std::filesystem::path& docs) {
    std::set<std::string> keys;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(docs, error)) {
        if (entry.path().extension() != ".md") continue;
        AddRows(entry.path(), entry.path().filename() == "configuration.md", keys);
    }
    return keys;
}

}  // namespace vintral
