#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Static.h"

namespace vintral {

/// What the race's other screens know of its path view: whether it shows, when it opens and closes, and how to open
/// it. The view fills these in as it is built; while nothing has, the race's steps and buttons skip the view.
namespace SkyRaceRunViewPlace {

inline engine::Static<bool> IsOpen{false};
inline engine::Event<> OnOpened;
inline engine::Event<> OnClosed;
/// Shows the view and plays the pending advance; empty while there is no view.
inline engine::Static<std::function<void()>> Open{std::function<void()>()};

inline bool Exists() {
    return static_cast<bool>(*Open);
}

}  // namespace SkyRaceRunViewPlace

}  // namespace vintral
