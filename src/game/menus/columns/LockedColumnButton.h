#pragma once

#include <optional>

#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// Stands in a feature's place in a column until the feature's level, showing that level; a tap says when it comes.
/// The races and the win streak stand in so.
class LockedColumnButton : public MainMenuColumnButtonBase {
public:
    bool IsUIActive() const override { return _isUIActive; }
    void OnSelfBtnClicked();

    Ref<ui::Text> lockedText;

protected:
    /// The level from which the feature comes, while it is on and that level is ahead; nothing otherwise.
    virtual std::optional<int> LockedUntilLevel() const = 0;
    /// The toast's words for that level.
    virtual std::string ToastText(int unlockLevel) const = 0;
    void InitUI();

    bool _isUIActive = false;
};

/// The face of a locked feature's button: its picture greyed, a lock, and the caption for the level.
kit::Widget BuildLockedColumnFace(Node& parent, std::string name, const kit::Picture& icon);

}  // namespace vintral
