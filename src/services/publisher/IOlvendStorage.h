#pragma once

#include <string>
#include <string_view>

namespace OlvendSDK {

/// The game's save as the remote storage sees it: one JSON object.
class IOlvendStorage {
public:
    virtual ~IOlvendStorage() = default;

    virtual std::string ToJson() const = 0;
    /// Assigns the members that `json` holds and leaves the others alone.
    virtual void Populate(std::string_view json) = 0;
};

}  // namespace OlvendSDK
