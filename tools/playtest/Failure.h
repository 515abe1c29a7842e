#pragma once

#include <string>

#include <fmt/format.h>

namespace playtest {

/// A line of the script did not hold. Not a std::exception, so that the engine's guards let it through.
struct Failure {
    std::string message;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<const Args&...> format, const Args&... args) {
    throw Failure{fmt::format(format, args...)};
}

}  // namespace playtest
