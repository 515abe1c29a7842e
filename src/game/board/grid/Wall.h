#pragma once

#include "game/levels/format/LevelObjectData.h"

namespace vintral {

/// A box, one cell in size at scale 1, that takes the cells it touches out of play. The tray fills their place.
class Wall final : public LevelObjectData {
public:
    static Ref<Wall> Build(Node& parent);

private:
    void OnTriggerEnter(BoxCollider& other) override;
};

}  // namespace vintral
