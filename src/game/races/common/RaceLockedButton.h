#pragma once

#include <optional>

#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// Stands in a race's place on the home screen until its level, showing that level; a tap says when it comes.
class RaceLockedButton : public MainMenuColumnButtonBase {
public:
    bool IsUIActive() const override { return _isUIActive; }
    void OnSelfBtnClicked();

    Ref<ui::Text> lockedText;

protected:
    /// The level from which the race comes, while it is on and that level is ahead; nothing otherwise.
    virtual std::optional<int> LockedUntilLevel() const = 0;
    /// The toast's words for that level.
    virtual std::string ToastText(int unlockLevel) const = 0;
    void InitUI();

    bool _isUIActive = false;
};

/// The face of a locked race's button: its picture greyed, a lock, and the caption for the level.
kit::Widget BuildLockedRaceFace(Node& parent, std::string name, const kit::Picture& icon);

}  // namespace vintral
