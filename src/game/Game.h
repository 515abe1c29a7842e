#pragma once

// What nearly every file of the game uses from the engine, under short names.

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Assemble.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace vintral {
using namespace engine;
}
