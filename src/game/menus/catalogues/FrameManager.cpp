/*
 * Looks frames up by id in the config and keeps a static map of those registered, which all
 * instances share. The first awake fills it with the default frames; other frames join through
 * RegisterFrame.
 */
#include "game/menus/catalogues/FrameManager.h"

namespace vintral {

void FrameManager::OnAwakeEvent() {
    // The exchange returns the old flag: false on the first awake, true on later ones, which must
    // not register the defaults again.
    if (std::exchange(*isInitialized, true)) return;
    for (const int id : GetAvailableFrameIds()) RegisterFrame(id, true, {});
}

const FrameAsset* FrameManager::GetFrameAsset(int id) const {
    // The id serves as the index, so each frame must sit at the position its id names.
    return HasIndex(framesConfig.frames, id) ? &framesConfig.frames[id] : nullptr;
}

std::vector<int> FrameManager::GetAvailableFrameIds() const {
    std::vector<int> ids;
    for (const FrameAsset& frame : framesConfig.frames) {
        if (frame.availableByDefault) ids.push_back(frame.id);
    }
    return ids;
}

void FrameManager::RegisterFrame(int id, bool isUnlocked, std::string unlockInfoText) {
    const FrameAsset* frame = GetFrameAsset(id);
    if (!frame) return Log::Error("[FrameManager]: RegisterFrame couldn't find frame with id: {}", id);
    if (!registeredFramesDict->emplace(id, FrameData{*frame, isUnlocked, std::move(unlockInfoText)}).second) {
        Log::Error("[FrameManager]: RegisterFrame already has a frame with id: {}", id);
    }
}

void FrameManager::UnregisterFrame(int id) {
    registeredFramesDict->erase(id);
}

void FrameManager::UpdateFrame(int id, bool isUnlocked) {
    if (!registeredFramesDict->contains(id)) {
        return Log::Error("[FrameManager]: UpdateFrame couldn't find frame with id: {}", id);
    }
    registeredFramesDict->at(id).IsUnlocked = isUnlocked;
}

std::vector<FrameData> FrameManager::GetRegisteredFrames() const {
    std::vector<FrameData> frames;
    for (const auto& [id, frame] : *registeredFramesDict) frames.push_back(frame);
    // The partition must be stable to keep the map's id order: with 1 and 3 unlocked, 0 to 3 come
    // out as 1, 3, 0, 2.
    std::ranges::stable_partition(frames, &FrameData::IsUnlocked);
    return frames;
}

}  // namespace vintral
