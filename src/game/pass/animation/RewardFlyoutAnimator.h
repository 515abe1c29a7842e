#pragma once

#include <deque>
#include <functional>

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

struct RewardData;

/// A claimed reward's small picture and amount, rising from where it was claimed.
class RewardFlyout final : public Component {
public:
    static Ref<RewardFlyout> Build(Node& parent);
    void Setup(Sprite icon, const std::string& text);

    Ref<ui::Image> _iconImage;
    Ref<ui::Text> _countText;
};

/// What shows a reward flying out of its place.
class IRewardFlyoutAnimator {
public:
    virtual ~IRewardFlyoutAnimator() = default;
    virtual void Animate(const Ref<Node>& originRect, Sprite icon, const std::string& text, float offsetX) = 0;
};

/// Flies every claimed pass reward out of its slot, from a pool of fly-outs made up front.
class RewardFlyoutAnimator final : public Component, public IRewardFlyoutAnimator {
public:
    void HandleReward(const std::string& passId, const Ref<Node>& originRect, const RewardData& reward, float offsetX);
    void Animate(const Ref<Node>& originRect, Sprite icon, const std::string& text, float offsetX) override;

    std::function<Ref<RewardFlyout>(Node& parent)> _flyoutPrefab;
    Ref<Node> _canvasRect;
    int _poolSize = 10;
    float _moveDistance = 50;
    float _duration = 0.8f;
    Ease _ease = Ease::OutCubic;

    int IdleCount() const { return int(_pool.size()); }

private:
    /// The pool is made once the template and the canvas have been given.
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    std::deque<Ref<RewardFlyout>> _pool;
};

}  // namespace vintral
