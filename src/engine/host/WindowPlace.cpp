/*
 * Reads and writes the window's place as JSON, turning failures into a warning and an empty or
 * false result.
 */
#include "engine/host/WindowPlace.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

std::optional<WindowPlace> WindowPlace::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Paths::ReadFile(file);
    if (!text) return std::nullopt;
    try {
        // Tolerant lets ReadItem pass over a member of the wrong kind, so a bad size need not cost
        // the full screen setting.
        return FromJson<WindowPlace>(*text, JsonMode::Tolerant);
    } catch (const JsonError& error) {
        Log::Warning("[Window] {} is not a window's place: {}", file.string(), error.what());
        return std::nullopt;
    }
}

bool WindowPlace::Save(const std::filesystem::path& file) const {
    if (Paths::WriteFile(file, ToJson(*this))) return true;
    Log::Warning("[Window] Cannot write {}.", file.string());
    return false;
}

}  // namespace engine
