#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OlvendSDK {

/// The parameters of one analytics event: `Params::New().Set("source", "shop").Set("amount", 3)`.
class Params {
public:
    /// Of each type. A further key is dropped, with an error in the log.
    static constexpr size_t MaxParameterCount = 8;

    /// In insertion order.
    template <class T>
    using Values = std::vector<std::pair<std::string, T>>;

    static Params New() { return {}; }

    Params& Set(std::string_view key, std::string_view value);
    Params& Set(std::string_view key, int value);
    Params& Set(std::string_view key, double value);

    Values<std::string> stringVals;
    Values<int> intVals;
    Values<double> doubleVals;
    std::string customData;
};

}  // namespace OlvendSDK
