#pragma once

#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class Shine;
}

namespace vintral {

/// Offers the removal of adverts on the home screen, to a player who sees them.
class NoAdsButton final : public MainMenuColumnButtonBase {
public:
    static Ref<NoAdsButton> Build(Node& parent);

    bool IsUIActive() const override;
    void Open() override;
    void PressedNoAdsIcon();
    /// Adverts have been bought off, or an advert-free period has begun.
    void DisabledNoAds();
    /// An advert-free period has ended.
    void EnabledNoAds();

private:
    void OnOpenComplete() override;
    void OnCloseComplete() override;
    void StartIconAnimation();
    Routine AnimateIcon();

    Ref<Node> _icon;
    Ref<ui::Shine> _shine;
    RoutineHandle _animation;
};

}  // namespace vintral
