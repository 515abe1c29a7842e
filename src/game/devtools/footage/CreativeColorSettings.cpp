/*
 * Recolours the ground, the walls and the board's cells and slots, and keeps each target's colour
 * in Prefs as four floats. Presets, pickers and stored colours meet in Paint, which changes the
 * materials and then writes the colour under the target's first key. Save and Load copy between
 * that key and a second one, without reading the materials. Renderers of walls and grid are
 * collected once, when first needed, and that search also switches emission off. Pickers are
 * updated silently, so that showing a colour does not paint it again.
 */
#include "game/devtools/footage/CreativeColorSettings.h"

#include "engine/render/MeshRenderer.h"
#include "engine/text/Markup.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridModel.h"
#include "game/board/grid/Wall.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBarRenderer.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Ui.h"
#include "game/levels/scenery/GroundStencilEnable.h"

namespace vintral {
namespace {

// Indexed by preset number, in the order green, blue, magenta, black, white. Preset dereferences
// the parsed result unchecked, so each entry has to be a colour that ParseColor accepts.
constexpr std::string_view Presets[] = {"#00B140", "#0000ff", "#ff00ff", "#000000", "#ffffff"};
/// By target: where its colour is stored, and where the panel's second slot keeps it.
struct StoredKeys {
    std::string_view key;
    std::string_view savedKey;
};
// Indexed by Target, so the rows must stay in the enum's order: Ground, Walls, Grid.
constexpr StoredKeys Keys[] = {
    {"groundColor", "groundColor2"}, {"wallColor", "wallColor2"}, {"gridColor", "gridColor2"}};
constexpr std::string_view Parts[] = {"_r", "_g", "_b", "_a"};
// Marks a part that was never stored or was reset. StoredColor tests only the red part for it.
constexpr float Unset = -1;

// Part 0 of "groundColor" gives "groundColor_r". The suffixes follow the order r, g, b, a in which
// StoreColor lists the parts.
std::string PartKey(std::string_view key, int part) {
    return std::string(key) + std::string(Parts[part]);
}

void StoreColor(std::string_view key, Color color) {
    const float parts[] = {color.r, color.g, color.b, color.a};
    for (int part = 0; part < 4; ++part) Prefs::SetFloat(PartKey(key, part), parts[part]);
}

/// Nothing while its red part is unset.
std::optional<Color> StoredColor(std::string_view key) {
    const float red = Prefs::GetFloat(PartKey(key, 0), Unset);
    if (red == Unset) return std::nullopt;
    return Color{red, Prefs::GetFloat(PartKey(key, 1), Unset), Prefs::GetFloat(PartKey(key, 2), Unset),
                 Prefs::GetFloat(PartKey(key, 3), Unset)};
}

// Unset parts are copied as Unset, so copying a colour that was never stored makes the destination
// read as unset too.
void CopyColor(std::string_view from, std::string_view to) {
    for (int part = 0; part < 4; ++part)
        Prefs::SetFloat(PartKey(to, part), Prefs::GetFloat(PartKey(from, part), Unset));
}

void Recolor(const std::vector<Ref<MeshRenderer>>& renderers, Color color) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) renderer->GetMaterial().color = color;
    }
}

void SwitchEmissionOff(const std::vector<Ref<MeshRenderer>>& renderers) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->GetMaterial().emission = false;
}

}  // namespace

// The buttons and pickers are dereferenced without a check, so the layout must have filled these
// fields before this runs. The stored colours are applied last.
void CreativeColorSettings::OnStart() {
    WirePresets();
    groundPickerBtn->onClick.Subscribe(this, &CreativeColorSettings::OpenGroundColorPicker);
    wallPickerBtn->onClick.Subscribe(this, &CreativeColorSettings::OpenWallColorPicker);
    gridPickerBtn->onClick.Subscribe(this, &CreativeColorSettings::OpenGridColorPicker);
    groundColorPicker->onChanged.Subscribe(this, &CreativeColorSettings::OnValueChangedGroundColorPicker);
    wallColorPicker->onChanged.Subscribe(this, &CreativeColorSettings::OnValueChangedWallColorPicker);
    gridColorPicker->onChanged.Subscribe(this, &CreativeColorSettings::OnValueChangedGridColorPicker);
    resetBtn->onClick.Subscribe(this, &CreativeColorSettings::ResetColors);
    saveBtn->onClick.Subscribe(this, &CreativeColorSettings::Save);
    loadBtn->onClick.Subscribe(this, &CreativeColorSettings::Load);
    emissionOnBtn->onClick.Subscribe(this, &CreativeColorSettings::EnabledGroundMeshEmission);
    emissionOffBtn->onClick.Subscribe(this, &CreativeColorSettings::DisabledGroundMeshEmission);
    LoadColors();
}

// A button's position in its row is its preset number. Target and number are captured by value,
// since the loop's variables are gone by the time of a click.
void CreativeColorSettings::WirePresets() {
    const std::pair<Target, const std::vector<Ref<ui::Button>>*> rows[] = {
        {Ground, &defaultGroundButtons}, {Walls, &defaultWallButtons}, {Grid, &defaultGridButtons}};
    for (const auto& [target, buttons] : rows) {
        for (int preset = 0; preset < Count(*buttons); ++preset) {
            buttons->at(preset)->onClick.Subscribe(this, [this, target, preset] { Preset(target, preset); });
        }
    }
}

// This and the fourteen setters after it pass a fixed index into Presets, so reordering that table
// changes what they paint.
void CreativeColorSettings::SetGreen() {
    Preset(Ground, 0);
}
void CreativeColorSettings::SetBlue() {
    Preset(Ground, 1);
}
void CreativeColorSettings::SetMagenta() {
    Preset(Ground, 2);
}
void CreativeColorSettings::SetBlack() {
    Preset(Ground, 3);
}
void CreativeColorSettings::SetWhite() {
    Preset(Ground, 4);
}
void CreativeColorSettings::SetGreenWall() {
    Preset(Walls, 0);
}
void CreativeColorSettings::SetBlueWall() {
    Preset(Walls, 1);
}
void CreativeColorSettings::SetMagentaWall() {
    Preset(Walls, 2);
}
void CreativeColorSettings::SetBlackWall() {
    Preset(Walls, 3);
}
void CreativeColorSettings::SetWhiteWall() {
    Preset(Walls, 4);
}
void CreativeColorSettings::SetGreenGrid() {
    Preset(Grid, 0);
}
void CreativeColorSettings::SetBlueGrid() {
    Preset(Grid, 1);
}
void CreativeColorSettings::SetMagentaGrid() {
    Preset(Grid, 2);
}
void CreativeColorSettings::SetBlackGrid() {
    Preset(Grid, 3);
}
void CreativeColorSettings::SetWhiteGrid() {
    Preset(Grid, 4);
}

// Paints first, then shows the picker the colour read back from the material. The silent setter
// keeps the picker's onChanged from calling Paint a second time.
void CreativeColorSettings::Preset(Target target, int preset) {
    Paint(target, *ParseColor(Presets[preset]), false);
    PickerOf(target)->SetColorSilently(CurrentColor(target));
}

/// Stores the colour too. A preset's or a picker's grid colour goes to every renderer under each slot, a stored one
/// only to those without a fill bar of their own.
void CreativeColorSettings::Paint(Target target, Color color, bool isStored) {
    switch (target) {
        case Ground: SetGroundColor(color); break;
        case Walls:
            FindWalls();
            Recolor(allWalls, color);
            break;
        case Grid:
            FindGrids();
            Recolor(allGrids, color);
            Recolor(isStored ? allSlotsWithoutBar : allSlots, color);
            break;
    }
    // Stored even when no renderer was found, so the colour can still be applied by a later
    // LoadColors.
    StoreColor(Keys[target].key, color);
}

// Every ground paint, a stored colour included, also switches the ground's emission off.
void CreativeColorSettings::SetGroundColor(Color color) {
    if (!groundRenderer) return;
    groundRenderer->GetMaterial().emission = false;
    groundRenderer->GetMaterial().color = color;
}

// The first renderer stands for its whole target, and the default colour for a target without
// renderers. For walls and grid the first call also runs the search, so merely opening a picker
// can switch their emission off.
Color CreativeColorSettings::CurrentColor(Target target) {
    switch (target) {
        case Ground: return groundRenderer ? groundRenderer->GetMaterial().color : defaultGroundColor;
        case Walls: FindWalls(); return allWalls.empty() ? defaultWallColor : allWalls.front()->GetMaterial().color;
        default: FindGrids(); return allGrids.empty() ? defaultGridColor : allGrids.front()->GetMaterial().color;
    }
}

Ref<ui::ColorPicker> CreativeColorSettings::PickerOf(Target target) const {
    return target == Ground ? groundColorPicker : target == Walls ? wallColorPicker : gridColorPicker;
}

void CreativeColorSettings::OpenGroundColorPicker() {
    OpenPicker(Ground);
}
void CreativeColorSettings::OpenWallColorPicker() {
    OpenPicker(Walls);
}
void CreativeColorSettings::OpenGridColorPicker() {
    OpenPicker(Grid);
}

/// One picker shows at a time, in the same place.
void CreativeColorSettings::OpenPicker(Target target) {
    // The comparison is true for one target only, so the other two pickers are hidden in the same
    // pass.
    for (const Target each : {Ground, Walls, Grid}) PickerOf(each)->node.SetActive(each == target);
    PickerOf(target)->SetColorSilently(CurrentColor(target));
}

// The three picker handlers leave the picker alone, as it is the source of the colour, and pass
// false so that a grid colour reaches the slots' fill bars too.
void CreativeColorSettings::OnValueChangedGroundColorPicker(Color color) {
    Paint(Ground, color, false);
}
void CreativeColorSettings::OnValueChangedWallColorPicker(Color color) {
    Paint(Walls, color, false);
}
void CreativeColorSettings::OnValueChangedGridColorPicker(Color color) {
    Paint(Grid, color, false);
}

// The ground is searched for again on each call until it is found. A target with no stored colour
// is not painted and keeps the scene's look, and its walls or cells are not even collected.
void CreativeColorSettings::LoadColors() {
    if (!groundRenderer) {
        if (const auto ground = Scenes::Find<GroundStencilEnable>()) groundRenderer = ground->node.Get<MeshRenderer>();
    }
    for (const Target target : {Ground, Walls, Grid}) {
        if (const std::optional<Color> stored = StoredColor(Keys[target].key)) Paint(target, *stored, true);
    }
}

// Paint writes the defaults under the first keys, so they hold real colours afterwards, not Unset.
// The second slot is not touched: a Load after a reset still brings the saved colours back.
void CreativeColorSettings::ResetColors() {
    for (const StoredKeys& keys : Keys) {
        for (int part = 0; part < 4; ++part) Prefs::SetFloat(PartKey(keys.key, part), Unset);
    }
    EnabledGroundMeshEmission();
    Paint(Ground, defaultGroundColor, true);
    Paint(Walls, defaultWallColor, true);
    Paint(Grid, defaultGridColor, true);
}

// Copies what Prefs holds, so a target that was never painted is saved as unset.
void CreativeColorSettings::Save() {
    for (const StoredKeys& keys : Keys) CopyColor(keys.key, keys.savedKey);
}

// The second slot replaces the first before it is read back. Where nothing was saved, the target
// keeps its present colour on screen, but its stored colour becomes unset.
void CreativeColorSettings::Load() {
    for (const Target target : {Ground, Walls, Grid}) {
        CopyColor(Keys[target].savedKey, Keys[target].key);
        if (const std::optional<Color> stored = StoredColor(Keys[target].key)) Paint(target, *stored, true);
    }
}

// Not stored, and it lasts only until the ground is painted again.
void CreativeColorSettings::EnabledGroundMeshEmission() {
    if (groundRenderer) groundRenderer->GetMaterial().emission = true;
}

void CreativeColorSettings::DisabledGroundMeshEmission() {
    if (groundRenderer) groundRenderer->GetMaterial().emission = false;
}

/// On first use: the walls' renderers, their emission off.
void CreativeColorSettings::FindWalls() {
    // The flag is set before the search, so it runs once even if it finds nothing, and walls
    // created later are not recoloured. Each wall gives one renderer at most.
    if (std::exchange(_haveWalls, true)) return;
    for (const Ref<Wall>& wall : Scenes::FindAll<Wall>(Inactive::Include)) {
        if (const auto renderer = wall->node.GetInChildren<MeshRenderer>(Inactive::Include))
            allWalls.push_back(renderer);
    }
    SwitchEmissionOff(allWalls);
}

/// On first use: the cells' models and the slots' renderers; those that are not fill bars lose their emission.
void CreativeColorSettings::FindGrids() {
    if (std::exchange(_haveGrids, true)) return;
    for (const Ref<GridCell>& cell : Scenes::FindAll<GridCell>(Inactive::Include)) {
        if (cell->gridModel && cell->gridModel->meshRenderer) allGrids.push_back(cell->gridModel->meshRenderer);
    }
    for (const Ref<Slot>& slot : Scenes::FindAll<Slot>(Inactive::Include)) {
        // A slot with three renderers, one of them a fill bar, adds three to allSlots and two to
        // allSlotsWithoutBar. The bar so keeps its emission, and its colour when a stored one is
        // applied.
        for (const Ref<MeshRenderer>& renderer : slot->node.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            allSlots.push_back(renderer);
            if (!renderer->node.Get<SlotBarRenderer>()) allSlotsWithoutBar.push_back(renderer);
        }
    }
    SwitchEmissionOff(allGrids);
    SwitchEmissionOff(allSlotsWithoutBar);
}

}  // namespace vintral
