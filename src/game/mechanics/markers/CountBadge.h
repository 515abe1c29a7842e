#pragma once

#include "engine/render/paint/WorldText.h"
#include "game/Game.h"

namespace vintral {

/// A number on a round paper tag that lies flat. The tag is hidden, moved and scaled with the text's node.
WorldText& AddCountBadge(Node& parent, Vec3 localPosition, float diameter, Color rim);

}  // namespace vintral
