#pragma once

#include <optional>
#include <string>

#include "services/publisher/IOlvendStorage.h"

namespace vintral {

/// The save as the publisher's remote storage sees it. It holds nothing: it reads and writes PlayerData.
class PlayerSaveData final : public OlvendSDK::IOlvendStorage {
public:
    std::string ToJson() const override;
    /// A member that is absent or of the wrong type leaves the local value alone.
    void Populate(std::string_view json) override;

    /// The text that the remote mirror's last copy holds for the value under that key of the store.
    static std::optional<std::string> MirroredText(std::string_view key);
};

}  // namespace vintral
