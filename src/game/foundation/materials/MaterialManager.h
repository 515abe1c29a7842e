#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/materials/ColorMode.h"

namespace vintral {

class ColorModeLockObject;
class ColorModeObject;
class GroundStencilEnable;

/// Where board objects get their materials, and which colour mode the scenery wears.
class MaterialManager final : public Singleton<MaterialManager> {
public:
    MaterialManager();

    // By colour id. An id out of range throws: check ids from a level file first.
    const Material& GetBobbingMaterial(int index) const { return bobbingModelMaterials.at(index); }
    const Material& GetBobbingRopeMaterial(int index) const { return bobbingRopeMaterials.at(index); }
    const Material& GetKnotMaterial(int index) const { return knotMaterials.at(index); }
    const Material& GetObiRopeMaterial(int index) const { return obiRopeMaterials.at(index); }
    const Material& GetLockMaterial(int index) const { return lockMaterials.at(index); }
    const Material& GetKeyMaterial(int index) const { return keyMaterials.at(index); }

    const Material& GetOutlineMaterial() const { return outlineMaterial; }
    const Material& GetHighlightMaterial() const { return highlightMaterial; }
    const Material& GetQuestionBobbinMaterial() const { return questionBobbinMat; }
    const Material& GetQuestionKnotMaterial() const { return questionKnotMat; }
    const Material& GetSlotEmptyBarMaterial() const { return slotEmptyBarMat; }
    const Material& GetConveyorMaterial() const { return conveyorMat; }
    const Material& GetSlotLockMaterial() const { return slotLockMat; }

    /// Takes the configured selection of modes, once for a run of the game.
    void InitColorModes();
    /// A difficult level's dark mode once it has been put on, so that what appears later wears it too.
    const ColorMode& GetColorMode() const;
    /// Counts a completed level towards the next mode.
    void IncreaseColorModeIndex();
    /// The saved counter and mode as IncreaseColorModeIndex would leave them, written nowhere.
    std::pair<int, int> ColorModeAfterWin() const;
    const std::vector<ColorMode>& GetColorModes() const { return colorModes; }
    const ColorMode& GetHardLevelColorMode() const { return hardLevelColorMode; }
    const ColorMode& GetVeryHardLevelColorMode() const { return veryHardLevelColorMode; }

    void AddActiveColorMode(Ref<ColorModeObject> object);
    void AddActiveColorModeLockObject(Ref<ColorModeLockObject> object);
    /// Dresses the scenery of a difficult level in its dark mode.
    void DifficultyLevelControl();
    void GroundStencilEnableControl();
    void SetGroundStencilEnable(Ref<GroundStencilEnable> stencil) { _groundStencilEnable = stencil; }

private:
    void OnStart() override;
    /// Before the scenery starts and asks for the active mode.
    int StartOrder() const override { return -1; }
    const ColorMode* DarkModeOf(int difficultyId) const;

    std::vector<Material> bobbingModelMaterials;
    std::vector<Material> bobbingRopeMaterials;
    std::vector<Material> knotMaterials;
    std::vector<Material> obiRopeMaterials;
    std::vector<Material> lockMaterials;
    std::vector<Material> keyMaterials;
    Material outlineMaterial;
    Material questionBobbinMat;
    Material questionKnotMat;
    Material slotEmptyBarMat;
    Material conveyorMat;
    Material highlightMaterial;
    std::vector<ColorMode> colorModes;
    ColorMode hardLevelColorMode;
    ColorMode veryHardLevelColorMode;
    ColorMode extremeLevelColorMode;
    Ref<GroundStencilEnable> _groundStencilEnable;
    Material slotLockMat;
    const ColorMode* _darkMode = nullptr;
    std::vector<Ref<ColorModeObject>> _activeColorModeObjects;
    std::vector<Ref<ColorModeLockObject>> _activeColorModeLockObjects;

    static inline Static<int> ColorModesIndexesCount{0};
    static inline Static<std::vector<ColorMode>> ColorModes;
};

/// Adds the manager to the game scene.
void InstallMaterials(Node& root);

}  // namespace vintral
