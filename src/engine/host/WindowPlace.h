#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Math.h"
#include "engine/json/Record.h"

namespace engine {

/// How the player left the window: in full screen or not, and its size out of it, in points. The host keeps it in a
/// file of its own, apart from the game's saved values.
struct WindowPlace {
    bool fullscreen = false;
    std::optional<Vec2i> size;

    JSON_MEMBERS(fullscreen, size)

    /// Nothing when the file is missing or unreadable, which only costs the player the last size.
    static std::optional<WindowPlace> Load(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file) const;
};

}  // namespace engine
