#pragma once

#include "game/Game.h"
#include "game/menus/columns/ColumnPlace.h"

namespace vintral {

class MainMenuColumnButtonBase;

/// One side column of the home screen. It gives each of its buttons a slot, in a fixed order from the top.
class MainMenuColumnLayoutController final : public Component {
public:
    /// `corner` is ui::TopLeft or ui::TopRight.
    static Ref<MainMenuColumnLayoutController> Build(Node& parent, Vec2 corner);

    void Add(ColumnPlace place, Ref<MainMenuColumnButtonBase> button);
    void RebuildLayout(bool applyLayoutImmediately);
    void Close();

private:
    struct MainMenuColumnButtonEntry {
        ColumnPlace place;
        Ref<MainMenuColumnButtonBase> controller;
        Ref<Node> openTarget;
        /// The slot's scale that the button's lettering was last fitted to.
        float slotScale = 1;
    };

    void OnLateUpdate() override;
    void FollowButtonQuest();
    Node& AddSlot();
    /// Where the lowest slot must end, in units from the top of the screen.
    float Floor() const;
    void FitSlots(float pitch);
    static float ScaleFor(float pitch);
    static float RaiseAt(float scale);
    void KeepLettering(MainMenuColumnButtonEntry& entry) const;

    Ref<Node> container;
    Ref<Node> closeTarget;
    float firstYIfButtonQuestInactive = -355;
    float firstYIfButtonQuestActive = -500;
    std::vector<MainMenuColumnButtonEntry> menuColumnButtonEntries;
    Vec2 _corner;
    float _pitch = 0;
};

}  // namespace vintral
