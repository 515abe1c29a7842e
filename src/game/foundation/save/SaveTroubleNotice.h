#pragma once

#include "game/Game.h"

namespace vintral {

/// Tells the player once a run, on the screen, that progress cannot be saved, and why: the store keeps trying by
/// itself.
class SaveTroubleNotice final : public Component {
public:
    static constexpr const char* DiskFullText = "Your device is full, so progress can't be saved. Free some space!";
    static constexpr const char* RefusedText = "This device won't let us save your progress right now.";

private:
    void OnUpdate() override;
    void OnDestroy() override;

    double _shownAt = -1;
};

}  // namespace vintral
