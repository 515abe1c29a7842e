#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Text to value, whatever the locale. The whole text must be the value, give or take white space round it.
namespace engine {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
