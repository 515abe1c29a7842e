#pragma once

// What the behaviour of a screen uses: the everyday UI components and their tweens.

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"
#include "game/Game.h"
