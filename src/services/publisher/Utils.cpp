/*
 * Keeps small files by name under Paths::Data(), and supplies timestamps and random identifiers. A
 * failed read reaches the caller as an empty optional or the default value, while a failed write
 * or delete shows only in the log. ReadLongFromFile goes through ReadFromFile, so one call can log
 * twice.
 */
#include "services/publisher/Utils.h"

#include "engine/core/DateTime.h"
#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "services/publisher/OlvendLog.h"

namespace OlvendSDK::Utils {

using namespace engine;

namespace {

constexpr std::string_view Tag = "FILE";
constexpr size_t PreviewLength = 200;

// A text of 200 bytes is logged whole; one of 201 is cut to its first 200 and marked.
std::string Preview(const std::string& text) {
    return text.size() > PreviewLength ? text.substr(0, PreviewLength) + "...(truncated)" : text;
}

struct GuidSource {
    RandomGenerator generator{DateTime::UtcNow().Ticks()};
};
Static<GuidSource> guids;

}  // namespace

int64_t Timestamp() {
    return DateTime::UtcNow().ToUnixMilliseconds();
}

void SaveToFile(std::string_view filename, std::string_view text) {
    if (!Paths::WriteFile(Paths::Data() / filename, text)) {
        OlvendLog::LogError(Tag, fmt::format("File '{}' could not be written.", filename));
    }
}

std::optional<std::string> ReadFromFile(std::string_view filename) {
    std::optional<std::string> text = Paths::ReadFile(Paths::Data() / filename);
    OlvendLog::Log(Tag, text ? fmt::format("Read '{}': {}", filename, Preview(*text))
                             : fmt::format("File not found: {}", filename));
    return text;
}

int64_t ReadLongFromFile(std::string_view filename, int64_t defaultValue) {
    // A missing file becomes empty text here, so it is reported below as blank.
    const std::string text = ReadFromFile(filename).value_or("");
    if (const std::optional<int64_t> value = ParseLong(text)) return *value;
    const char* fault = IsBlank(text) ? "is null/empty/whitespace" : "contains invalid long";
    OlvendLog::LogError(Tag, fmt::format("File '{}' {}. Raw: '{}'", filename, fault, Preview(text)));
    return defaultValue;
}

void DeleteFile(std::string_view filename) {
    // With an error code, remove does not throw, and a file already absent is no error.
    std::error_code error;
    std::filesystem::remove(Paths::Data() / filename, error);
    if (error) OlvendLog::LogError(Tag, fmt::format("File '{}' could not be deleted: {}", filename, error.message()));
}

bool IsFileExists(std::string_view filename) {
    std::error_code error;
    return std::filesystem::is_regular_file(Paths::Data() / filename, error);
}

std::string NewGuid() {
    const uint64_t high = guids->generator.NextBits();
    std::string guid = fmt::format("{:016x}{:016x}", high, guids->generator.NextBits());
    // Each position counts the dashes already inserted, so they must ascend: 32 digits become
    // groups of 8, 4, 4, 4 and 12.
    for (const size_t dash : {8, 13, 18, 23}) guid.insert(dash, 1, '-');
    return guid;
}

}  // namespace OlvendSDK::Utils
