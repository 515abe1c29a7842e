#pragma once

#include "game/Game.h"
#include "game/daily/records/DailyPuzzleRemoteConfig.h"

namespace vintral {

/// The bubble over a month chest that shows its goods. It closes at the next tap anywhere, or by itself.
class DailyChestToolTip final : public Component {
public:
    using RewardEntry = DailyPuzzleRemoteConfig::RewardEntry;

    static constexpr float OpenSeconds = 0.25f;
    static constexpr float ShownSeconds = 2;
    static constexpr float CloseSeconds = 0.15f;
    static constexpr float IconSize = 150;

    static Ref<DailyChestToolTip> Build(Node& parent);

    void Show(const std::vector<RewardEntry>& rewards);
    void Close();
    void Hide() { Close(); }
    bool IsVisible() const;

    Ref<Node> root;
    Ref<Node> iconContainer;

private:
    void Fill(const std::vector<RewardEntry>& rewards);
    void Open();

    Tween _open;
    Tween _autoClose;
};

}  // namespace vintral
