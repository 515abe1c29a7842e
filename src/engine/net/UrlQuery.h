#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The URL with the value of every `name` parameter of its query left out ("…&token="), for a log line.
std::string WithoutQueryValue(std::string_view url, std::string_view name);

}  // namespace engine
