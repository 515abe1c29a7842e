#pragma once

#include "game/Game.h"

/// Calls back once on the player's next press anywhere, as a tooltip needs in order to close.
namespace vintral::InteractionWatcher {

/// Replaces the host's earlier watch. The press that is going on now does not count.
void StartInteractionWatch(Ref<Component> host, Action onInteract);
void CancelInteractionWatch(Ref<Component> host);

}  // namespace vintral::InteractionWatcher
