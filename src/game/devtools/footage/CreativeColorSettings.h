#pragma once

#include "game/Game.h"
#include "game/kit/Widget.h"

namespace engine {
class MeshRenderer;
}
namespace engine::ui {
class Button;
class ColorPicker;
}  // namespace engine::ui

namespace vintral {

/// The footage panel that colours the ground, the walls and the board: five presets and a picker for each.
class CreativeColorSettings final : public Component {
public:
    static Ref<CreativeColorSettings> Build(NodeArg parent);

    /// Applies the stored colours.
    void LoadColors();

    void SetGreen();
    void SetBlue();
    void SetMagenta();
    void SetBlack();
    void SetWhite();
    void SetGreenWall();
    void SetBlueWall();
    void SetMagentaWall();
    void SetBlackWall();
    void SetWhiteWall();
    void SetGreenGrid();
    void SetBlueGrid();
    void SetMagentaGrid();
    void SetBlackGrid();
    void SetWhiteGrid();

    void OpenGroundColorPicker();
    void OpenWallColorPicker();
    void OpenGridColorPicker();
    void OnValueChangedGroundColorPicker(Color color);
    void OnValueChangedWallColorPicker(Color color);
    void OnValueChangedGridColorPicker(Color color);

    /// The editor's colours back, stored.
    void ResetColors();
    /// Keeps the stored colours in a second slot, and brings them back.
    void Save();
    void Load();
    void EnabledGroundMeshEmission();
    void DisabledGroundMeshEmission();

    /// Green, blue, magenta, black and white, for each target.
    std::vector<Ref<ui::Button>> defaultGroundButtons;
    std::vector<Ref<ui::Button>> defaultWallButtons;
    std::vector<Ref<ui::Button>> defaultGridButtons;
    Ref<ui::Button> groundPickerBtn;
    Ref<ui::Button> wallPickerBtn;
    Ref<ui::Button> gridPickerBtn;
    Ref<ui::Button> resetBtn;
    Ref<ui::Button> saveBtn;
    Ref<ui::Button> loadBtn;
    Ref<ui::Button> emissionOnBtn;
    Ref<ui::Button> emissionOffBtn;
    Ref<ui::ColorPicker> groundColorPicker;
    Ref<ui::ColorPicker> wallColorPicker;
    Ref<ui::ColorPicker> gridColorPicker;
    /// Found in the scene when the panel starts.
    Ref<MeshRenderer> groundRenderer;
    Color defaultGroundColor = Color::Hex(0x8f7ae0);
    Color defaultWallColor = Color::Hex(0xc9a071);
    Color defaultGridColor = Color::Hex(0xf3dfbd);

private:
    enum Target { Ground, Walls, Grid };

    void OnStart() override;
    void WirePresets();
    void Preset(Target target, int preset);
    void Paint(Target target, Color color, bool isStored);
    Color CurrentColor(Target target);
    Ref<ui::ColorPicker> PickerOf(Target target) const;
    void OpenPicker(Target target);
    void FindWalls();
    void FindGrids();
    void SetGroundColor(Color color);

    std::vector<Ref<MeshRenderer>> allWalls;
    std::vector<Ref<MeshRenderer>> allGrids;
    /// Every renderer under each slot.
    std::vector<Ref<MeshRenderer>> allSlots;
    /// Those of them without a fill bar of their own.
    std::vector<Ref<MeshRenderer>> allSlotsWithoutBar;
    bool _haveWalls = false;
    bool _haveGrids = false;
};

}  // namespace vintral
