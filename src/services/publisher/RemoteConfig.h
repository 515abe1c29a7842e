#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace OlvendSDK {

/// The operator's configuration, filled in the first scene and not refreshed. A value that is absent or does not parse
/// gives the caller's default.
class RemoteConfig {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    static RemoteConfig& GetInstance();

    /// Reads a JSON object of key to value; a value that is not a text is taken as its JSON text, and null as absent.
    /// A folder is read as one such object, from a file `KEY.json` a key that holds the value. Throws StartupError.
    static Variables ReadFile(const std::filesystem::path& file);

    /// Tells a test of every key that is asked for, and the default text. It outlasts the app.
    static void WatchReads(std::function<void(std::string_view key, std::string_view def)> watcher);

    std::string Get(std::string_view key, std::string_view def) const;
    int GetInt(std::string_view key, int def) const;
    bool GetBool(std::string_view key, bool def) const;
    float GetFloat(std::string_view key, float def) const;
    double GetDouble(std::string_view key, double def) const;

    Variables variables;
    /// The player's configuration segment.
    std::string userTag;
};

}  // namespace OlvendSDK
