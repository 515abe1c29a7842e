#pragma once

// Everything that a layout file needs. docs/ui.md shows how a screen is written.

#include "game/kit/Buttons.h"
#include "game/kit/Containers.h"
#include "game/kit/Labels.h"
#include "game/kit/Layers.h"
#include "game/kit/Popup.h"
#include "game/kit/Skin.h"
#include "game/kit/Surfaces.h"
#include "game/kit/Ui.h"
