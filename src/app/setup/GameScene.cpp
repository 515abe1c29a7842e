#include "app/setup/GameScene.h"

namespace vintral {

void BuildGameScene(engine::Node& /*root*/) {}

}  // namespace vintral
