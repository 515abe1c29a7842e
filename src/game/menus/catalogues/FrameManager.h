#pragma once

#include <map>

#include "game/foundation/Singleton.h"
#include "game/menus/catalogues/FramesConfig.h"

namespace vintral {

struct FrameData {
    FrameAsset Asset;
    bool IsUnlocked = false;
    /// Tells how to unlock it.
    std::string UnlockInfoText;
};

/// Looks frames up, and keeps the list of those that the player may choose from. That list outlives scenes.
class FrameManager final : public Singleton<FrameManager> {
public:
    /// Null for an id that it lacks.
    const FrameAsset* GetFrameAsset(int id) const;
    std::vector<int> GetAvailableFrameIds() const;

    void RegisterFrame(int id, bool isUnlocked, std::string unlockInfoText);
    void UnregisterFrame(int id);
    void UpdateFrame(int id, bool isUnlocked);
    /// The unlocked ones first, and each group by id.
    std::vector<FrameData> GetRegisteredFrames() const;

private:
    void OnAwakeEvent() override;

    static inline Static<std::map<int, FrameData>> registeredFramesDict;
    static inline Static<bool> isInitialized{false};

    FramesConfig framesConfig = FramesConfig::Shipped();
};

}  // namespace vintral
