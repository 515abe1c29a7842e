#pragma once

#include "engine/json/Record.h"
#include "game/Game.h"

namespace vintral {

class UpdatePopup;

/// Which versions of the app are asked to update: from `minVersion`, if there is one, up to and with `targetVersion`.
struct UpdatePopupConfig {
    static constexpr auto RemoteKey = "update_popup_config";

    bool enabled = false;
    /// The prompt cannot be dismissed.
    bool force = false;
    std::string targetVersion;
    std::string minVersion;

    JSON_MEMBERS(enabled, force, targetVersion, minVersion)

    bool AppliesTo(std::string_view version) const;
};

/// Puts the update prompt up when it is due, at most once in a run.
class UpdatePopupController final : public Component {
public:
    bool ShouldShowUpdatePopup() const;
    /// False when the prompt is not due.
    Ref<UpdatePopup> TryShow();

private:
    static inline Static<bool> _evaluated{false};
};

}  // namespace vintral
