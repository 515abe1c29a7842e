/*
 * Loads the configuration from a JSON file or a folder of them, and answers typed lookups from the
 * resulting map. Loading is strict: an unusable file ends in a StartupError that names it. Lookups
 * are lenient: the typed getters go through Get, parse its text and fall back to the caller's
 * default.
 */
#include "services/publisher/RemoteConfig.h"

#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/StartupError.h"
#include "engine/core/Static.h"
#include "engine/json/Json.h"

namespace OlvendSDK {

using namespace engine;

namespace {

// Kept apart from the RemoteConfig instance, and empty unless WatchReads has set it.
std::function<void(std::string_view, std::string_view)> readWatcher;

/// Far beyond what the whole shipped configuration takes.
constexpr std::uintmax_t MostBytes = 1024 * 1024;

Json ReadJson(const std::filesystem::path& file) {
    std::error_code error;
    // Only something that exists but is no regular file is refused here, such as a pipe or device;
    // a missing file passes on to the read below and is reported there.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
        throw JsonError("it is no regular file");
    }
    // On failure file_size returns the largest possible number, which would look like an oversized
    // file; the error check, evaluated after the call, rules that out.
    if (std::filesystem::file_size(file, error) > MostBytes && !error) {
        throw JsonError(fmt::format("it is larger than {} MB", MostBytes / 1024 / 1024));
    }
    // The limit is passed again because the file may grow between the size check and the read.
    const std::optional<std::string> text = Paths::ReadFile(file, MostBytes);
    if (!text) throw JsonError("it cannot be read");
    return Json::Parse(*text);
}

StartupError Unusable(const std::filesystem::path& file, const JsonError& error) {
    return StartupError(fmt::format("The configuration file {} cannot be used ({}). Mend it, or name another.",
                                    file.string(), error.what()));
}

/// A folder holds a file a key, named after it, so that each feature ships its own values without touching another's.
RemoteConfig::Variables ReadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the same file the one reported whenever
    // several are broken.
    std::ranges::sort(files);
    RemoteConfig::Variables read;
    for (const std::filesystem::path& file : files) {
        try {
            const Json value = ReadJson(file);
            // A file ad_free_days.json that holds 3 becomes the key "ad_free_days" with the text
            // "3".
            if (!value.IsNull()) read[file.stem().string()] = value.AsText();
        } catch (const JsonError& error) {
            throw Unusable(file, error);
        }
    }
    return read;
}

}  // namespace

RemoteConfig& RemoteConfig::GetInstance() {
    static Static<RemoteConfig> instance;
    return *instance;
}

RemoteConfig::Variables RemoteConfig::ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return ReadFolder(file);
    try {
        const Json object = ReadJson(file);
        // Caught below like a parse error, so it too reaches the caller as a StartupError with the
        // file's name.
        if (!object.IsObject()) throw JsonError("it is not a JSON object");
        Variables read;
        for (const auto& [key, value] : object.Members()) {
            if (!value.IsNull()) read[key] = value.AsText();
        }
        return read;
    } catch (const JsonError& error) {
        throw Unusable(file, error);
    }
}

void RemoteConfig::WatchReads(std::function<void(std::string_view, std::string_view)> watcher) {
    readWatcher = std::move(watcher);
}

std::string RemoteConfig::Get(std::string_view key, std::string_view def) const {
    // Told before the lookup, so absent keys are seen too. The typed getters pass an empty
    // default, and their real one does not show here.
    if (readWatcher) readWatcher(key, def);
    const auto found = variables.find(key);
    return found == variables.end() ? std::string(def) : found->second;
}

int RemoteConfig::GetInt(std::string_view key, int def) const {
    // Parsing decides: "ad_free_days" set to "abc" gives the same default as no entry at all.
    return ParseInt(Get(key, {})).value_or(def);
}

bool RemoteConfig::GetBool(std::string_view key, bool def) const {
    return ParseBool(Get(key, {})).value_or(def);
}

float RemoteConfig::GetFloat(std::string_view key, float def) const {
    return ParseFloat(Get(key, {})).value_or(def);
}

double RemoteConfig::GetDouble(std::string_view key, double def) const {
    return ParseDouble(Get(key, {})).value_or(def);
}

}  // namespace OlvendSDK
