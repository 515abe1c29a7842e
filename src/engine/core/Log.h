#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The program's log. One argument is written as it stands; with more, the first is a format. Safe on any thread.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(Level::Info, fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(Level::Warning, fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(Level::Error, fmt::format(format, first, rest...));
}

/// Also keeps every line in a size-capped file.
void OpenFile(const std::filesystem::path& file);

/// Sends lines to `listener` instead of the terminal; an empty one puts the terminal back.
void Redirect(std::function<void(Level, std::string_view)> listener);

}  // namespace engine::Log
