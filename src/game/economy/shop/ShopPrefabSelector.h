#pragma once

#include "game/Game.h"

namespace vintral {

/// Builds the shop in the look that the configuration asks for, as soon as that has been read.
class ShopPrefabSelector final : public Component {
public:
    explicit ShopPrefabSelector(Node& parentForSpawn) : parentForSpawn(parentForSpawn) {}

private:
    void OnCreate() override;

    Ref<Node> parentForSpawn;
};

}  // namespace vintral
