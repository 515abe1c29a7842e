#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rope.h"
#include "engine/ui/Effects.h"
#include "game/boosters/scissors/ScissorObject.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/foundation/rendering/LagManager.h"
#include "game/kit/Kit.h"
#include "game/menus/widgets/HQText.h"

namespace vintral {
namespace {

// The samples are drawn in earnest, but too small or too faint to be seen while the cover lifts.
constexpr float SpeckSize = 0.001f;
constexpr float FaintAlpha = 0.002f;

/// One of each material that the board's meshes are drawn with, so that their programs, and the driver's code for each
/// state that they are drawn in, are made before the cover lifts.
std::vector<Material> SampleMaterials() {
    const Color color = colors::White;
    std::vector<Material> materials{Material::Unlit(color), Material::Outline(color, SpeckSize), Material::Glass(color),
                                    Material::Ice(color), Material::Rainbow(Material::Yarn(color))};
    for (const Pattern pattern : {Pattern::None, Pattern::Yarn, Pattern::Knit, Pattern::Wood, Pattern::Felt,
                                  Pattern::Stripes, Pattern::Chevrons, Pattern::Checks}) {
        materials.push_back(Material::Matte(color).With(pattern));
    }
    return materials;
}

Node& BuildMaterialSamples(Node& parent) {
    static const MeshRef speck = shapes::Sphere(SpeckSize).Build();
    Node& samples = parent.AddChild("materialSamples");
    samples.SetActive(false);
    for (const Material& material : SampleMaterials()) AddMesh(samples, "sample", speck, material);
    // Bobbins open and close by a blend shape, whose vertices come in a layout of their own.
    static const MeshRef swellingSpeck = shapes::Sphere(SpeckSize).AddBlendShape(shapes::Sphere(2 * SpeckSize)).Build();
    for (const Material& material : {Material::Matte(colors::White), Material::Yarn(colors::White)}) {
        AddMesh(samples, "sample", swellingSpeck, material).SetBlendShapeWeight(0, 50);
    }
    samples.AddChild("particles").Add<ParticleSystem>(ParticleSettings{.playOnEnable = true, .size = {SpeckSize}});
    return samples;
}

kit::Widget FaintGroup(Node& parent, std::string name) {
    const kit::Widget widget = kit::Group(parent, std::move(name)).Hidden();
    const Ref<ui::CanvasGroup> group = widget;
    group->alpha = FaintAlpha;
    group->blocksInput = false;
    return widget;
}

/// As large as the popups show them, because a picture is made for the size that it has on the screen.
void AddPictureSamples(NodeArg parent) {
    for (const char* name : {"heart", "heart_broken", "skull", "flame", "no_ads"}) kit::Icon(parent, name, 280);
    for (const char* name : {"coin", "video", "clock", "sparkle", "lock", "question"}) kit::Icon(parent, name, 100);
    kit::Icon(kit::Well(parent, Vec2(100)).Clipped(), "star", 100);
    kit::Icon(parent, "star", 100)->Add<ui::Glow>();
    kit::Icon(parent, "star", 100)->Add<ui::GreyFilter>();
}

Node& BuildFlatSamples(Node& parent) {
    std::string alphabet;
    for (char letter = '!'; letter <= '~'; ++letter) alphabet += {letter, ' '};

    const kit::Widget samples = FaintGroup(parent, "glowFilterObject");
    Ref<ui::Text>(kit::Label(samples, std::move(alphabet)))->SetMarkup(false);
    AddPictureSamples(samples);
    kit::Dim(kit::Box(samples, Vec2(100)));
    kit::Rays(samples, 100);
    kit::Halo(samples, 100);
    const kit::Widget felt = kit::Felt(samples, kit::LargeButton).Shining();
    kit::Icon(felt, "coin", 100);
    kit::Label(felt, "0");
    return samples;
}

}  // namespace

Ref<LagManager> LagManager::Build(Node& parent) {
    return Assemble<LagManager>(parent, "LagManager", [](LagManager& self, Node& root) {
        Node& layer = kit::LayerRoot(kit::Layer::HudEffects);
        self.materialSamples = BuildMaterialSamples(root);
        self.glowFilterObject = BuildFlatSamples(layer);

        self.particleSystems.push_back(root.AddChild("particles").Add<ParticleSystem>());
        self.particleSystems.back()->node.SetActive(false);
        self.rope = root.AddChild("rope");
        self.rope->SetActive(false);
        self.obiSolver =
            self.rope->Add<Rope>(self.rope, self.rope->AddChild("end", {1, 0, 1}), Material::Yarn(kit::Accent));
        self.scissorObject = ScissorObject::Build(root, {});

        self.uILagObjectsParent = FaintGroup(layer, "uILagObjectsParent");
        self.hqText = HQText::Build(*self.uILagObjectsParent, "Well Done!");
        self.coinSpawner = CoinSpawner::Build(*self.uILagObjectsParent);
    });
}

}  // namespace vintral
