#pragma once

#include <functional>
#include <optional>

#include "engine/render/paint/Sprite.h"
#include "game/kit/Ui.h"

namespace engine::ui {
class Image;
}

namespace vintral {

class Badge3DPreview;

/// One collection badge up close: its header, its model turning, and one button that wears it, takes it off, or says
/// how to earn it.
class BadgeEquipmentScreen final : public Component {
public:
    struct Model {
        std::string badgeId;
        Sprite headerSprite;
        std::function<Ref<Node>(Node& parent)> previewPrefab;
        /// Worn in the edit popup's choice as it stands.
        bool isSelected = false;
        bool isUnlocked = false;
        /// With the badge's new state: worn or not.
        std::function<void(bool)> onStatusChanged;
    };

    static Ref<BadgeEquipmentScreen> Build(Node& parent);

    void Open(Model model);
    void EquipBtnClicked();
    void CloseBtnClicked();
    bool IsOpen() const { return node.ActiveSelf(); }

private:
    void SetEquipButton(bool isSelected, bool isUnlocked);
    void ShowLockedToast();

    Ref<ui::Image> headerImage;
    Ref<ui::Button> equipButton;
    Ref<ui::Text> equipButtonText;
    Ref<Node> equipButtonLock;
    Ref<ui::Button> closeButton;
    Ref<Badge3DPreview> preview;
    std::optional<bool> _status;
    Model _model;
};

}  // namespace vintral
