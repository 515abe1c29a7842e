#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

namespace vintral {

class MainMenuLevelNumber;

/// The home screen's path: the next five levels, strung on a length of yarn.
class MainPlatform final : public Component {
public:
    static Ref<MainPlatform> Build(Node& parent);

    void Open();
    void Close();
    void SetJsonLevelIds(std::vector<int> ids) { jsonLevelIds = std::move(ids); }
    Ref<MainMenuLevelNumber> NextLevelDisplay() const { return levelNumberDisplays.front(); }

    /// The ids of the coming levels, the next one first. A level with none looks normal.
    std::vector<int> jsonLevelIds;

private:
    void OnLateUpdate() override;
    Routine OpenSequence();
    Routine CloseSequence();

    std::vector<Ref<MainMenuLevelNumber>> levelNumberDisplays;
    /// Shows or hides the farthest level's display.
    Ref<ui::CanvasGroup> farEnd;
    Ref<ui::Image> lineImage;
    /// The cloud that the far end of the yarn disappears into.
    Ref<ui::Image> purpleFadeOverlay;
    float cwClosedOffset = 180;
    float cwOpenNormalOffset = 120;
    float cwOpenHardOffset = 80;
};

}  // namespace vintral
