/*
 * Mixes the materials that the manager hands out. Each scheme of four colours goes through
 * MakeMode and becomes a full set of scenery materials: four schemes fill the ordinary modes and
 * three the modes for difficult levels. The constructor then walks the colour ids and the lock
 * ids, taking each colour from Palette and appending one material to each matching list. A list
 * position therefore equals an id, which is what the getters in the header index by.
 */
#include "game/board/grid/BobbinColor.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/materials/Palette.h"

namespace vintral {
namespace {

/// The colours from which a mode's materials are mixed.
struct Scheme {
    uint32_t table;
    /// What the table's colour deepens towards, under the fabrics and in the slots.
    uint32_t depth;
    // Wood and cloth have defaults, so a scheme may name two colours only. Lavender to Cornflower
    // do so and share this light wood, while Ember, Dusk and Midnight give all four.
    uint32_t wood = 0xe9b877;
    uint32_t cloth = 0xfff6e6;
};

// Every table is duller than the yarn of its hue, which has to stand out against it.
constexpr Scheme Lavender{0x8f7ae0, 0x35277f};
constexpr Scheme Lagoon{0x4a9ea3, 0x123f52};
constexpr Scheme Rose{0xbd7399, 0x531d4a};
constexpr Scheme Cornflower{0x7389cc, 0x222c6b};
constexpr Scheme Ember{0x8f3a52, 0x33102a, 0xc58a55, 0xf6e2d2};
constexpr Scheme Dusk{0x553191, 0x1d0f45, 0xc08a55, 0xf7e8dc};
constexpr Scheme Midnight{0x3c3f6b, 0x0f1029, 0xb07d50, 0xefe4d8};

// Shared by the question bobbin and the question knot, so that the two match.
constexpr Color UnknownColor = Color::Hex(0x77708c);

Material Ground(Color color, float relief) {
    Material material = Material::Unlit(color).With(Pattern::Knit, {1.7f, 1.9f});
    material.relief = relief;
    material.ground = true;
    return material;
}

// Table, Backing, LockedSlot and SlotBody all start from the table's colour, mixed with depth by
// 0, 0.48, 0.36 and 0.68, so changing `table` in a scheme shifts them together. Tray and Wall use
// the same wood.
ColorMode MakeMode(const Scheme& scheme) {
    const Color table = Color::Hex(scheme.table);
    const Color depth = Color::Hex(scheme.depth);
    const Color wood = Color::Hex(scheme.wood);
    const Color cloth = Color::Hex(scheme.cloth);

    // Sized by Wall, which has to stay the highest index used here: operator[] checks nothing, and
    // a part numbered after Wall would be written past the end.
    std::vector<Material> materials(ColorMode::Wall + 1);
    materials[ColorMode::Table] = Ground(table, 0.16f);
    materials[ColorMode::Backing] = Ground(table.Mixed(depth, 0.48f), 0.14f);
    materials[ColorMode::SlotBody] = Material::Matte(table.Mixed(depth, 0.68f));
    materials[ColorMode::SlotRim] = Material::Plastic(table.Lighter(0.3f), 0.2f);
    materials[ColorMode::LockedSlot] = Material::Matte(table.Mixed(depth, 0.36f));
    materials[ColorMode::Tray] = Material::Wood(wood);
    materials[ColorMode::TrayFloor] = Material::Matte(cloth.Mixed(wood, 0.55f).Darker(0.06f));
    materials[ColorMode::Cell] = Material::Matte(cloth.Mixed(wood, 0.18f));
    materials[ColorMode::Wall] = Material::Wood(wood);
    return {std::move(materials)};
}

}  // namespace

MaterialManager::MaterialManager()
    : outlineMaterial(Material::Outline(colors::White, 0.05f)),
      questionBobbinMat(Material::Plastic(UnknownColor, 0.3f)),
      questionKnotMat(Material::Matte(UnknownColor)),
      slotEmptyBarMat(Material::Unlit(Color::Hex(0x0d0622).WithAlpha(0.6f))),
      conveyorMat(Material::Matte(Color::Hex(0x585070)).With(Pattern::Chevrons, {2, 1}, Color::Hex(0x7d7499))),
      highlightMaterial(Material::Outline(Color::Hex(0xffe45c), 0.08f)),
      colorModes{MakeMode(Lavender), MakeMode(Lagoon), MakeMode(Rose), MakeMode(Cornflower)},
      hardLevelColorMode(MakeMode(Ember)),
      veryHardLevelColorMode(MakeMode(Dusk)),
      extremeLevelColorMode(MakeMode(Midnight)) {
    // Ids must run from 0 without a gap, since the loop ends at the first one that IsColorId
    // refuses. All four lists grow in step, so id 3 is element 3 in each.
    for (int id = 0; IsColorId(id); ++id) {
        const Color color = Palette::Yarn(id);
        bobbingModelMaterials.push_back(Material::Plastic(color));
        bobbingRopeMaterials.push_back(Material::Yarn(color));
        // Relief is set on the bobbin's rope only; the obi rope below keeps what Material::Yarn
        // gives it.
        bobbingRopeMaterials.back().relief = 0.45f;
        knotMaterials.push_back(Material::Matte(color));
        obiRopeMaterials.push_back(Material::Yarn(color));
    }
    // Lock ids count separately from colour ids. Lock 0, for example, takes the yarn colour of
    // BobbinColor::Yellow.
    for (int id = 0; IsLockColorId(id); ++id) {
        lockMaterials.push_back(Material::Plastic(Palette::Lock(id), 0.7f));
        keyMaterials.push_back(Material::Metal(Palette::Lock(id)));
    }
}

void InstallMaterials(Node& root) {
    root.AddChild("MaterialManager").Add<MaterialManager>();
}

}  // namespace vintral
