#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/Game.h"

namespace vintral {

/// Where a live event's warning stands in a popup that leads out of a lost level, and what it puts aside there while
/// it shows: the give-up popup's own panels, or the out-of-space popup's rescue cards.
class FailPanelStand {
public:
    /// Shows `panel` in front of `host`'s parts and puts those aside; `next` is where the player goes on to. In the
    /// give-up popup it gives the caption of that popup's own leave button, which reads as the player asked.
    std::optional<std::string> Take(Node& host, Node& panel, std::function<void()> next);
    bool InGiveUpPopup() const { return static_cast<bool>(_hostPopup); }
    /// Hides the panel and brings back what it put aside; then goes on, or else closes the give-up popup, which
    /// leaves the player in the level.
    void Leave(Node& panel, bool goOn);

private:
    Ref<Node> _hostPanels;
    Ref<Node> _hostPopup;
    Ref<Node> _hostCards;
    std::function<void()> _next;
};

}  // namespace vintral
