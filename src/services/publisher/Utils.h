#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Small files in the player's data folder. Failures are logged, never thrown.
namespace OlvendSDK::Utils {

/// The device's UTC time in Unix milliseconds.
int64_t Timestamp();

void SaveToFile(std::string_view filename, std::string_view text);
std::optional<std::string> ReadFromFile(std::string_view filename);
int64_t ReadLongFromFile(std::string_view filename, int64_t defaultValue);
void DeleteFile(std::string_view filename);
bool IsFileExists(std::string_view filename);

/// A random identifier in the form of a UUID. It does not draw on the game's random numbers.
std::string NewGuid();

}  // namespace OlvendSDK::Utils
