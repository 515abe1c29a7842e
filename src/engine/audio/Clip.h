#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A decoded Ogg file of assets/sounds.
struct Clip {
    /// Nothing when the file is missing or damaged.
    static std::optional<Clip> Load(std::string_view name);
    /// The length alone, without decoding.
    static std::optional<double> Seconds(std::string_view name);

    int channels = 1;
    int rate = 0;
    /// Interleaved.
    std::vector<int16_t> samples;
};

}  // namespace engine
