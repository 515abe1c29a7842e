/*
 * Covers a block with one of three pictures and some sparkles, and rolls the cover away on
 * closing. SetSprite has to come before Close, because it stores the row that Close asks for a
 * question mark. The sparkles are switched anew on each update, from the cover's z and from
 * whether the patch is enabled, so the question style keeps them off too.
 */
#include "game/mechanics/markers/RainbowFabricParent.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/paint/WorldSprite.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/levels/scenery/GlassControl.h"
#include "game/mechanics/markers/QuestionMark.h"

namespace vintral {
namespace {

constexpr float RollUpSeconds = 0.1f;

// With playOnEnable, OnUpdate can start the sparkles just by activating their object, without a
// call to Play.
ParticleSettings Twinkle() {
    return {.shape = ParticleShape::Sparkle,
            .burst = 0,
            .rate = 3,
            .looping = true,
            .playOnEnable = true,
            .speed = {0, 0.1f},
            .size = {0.16f, 0.28f},
            .radius = 0.4f,
            .gravity = {0, 0, 0}};
}

}  // namespace

Ref<RainbowFabricParent> RainbowFabricParent::Build(Node& parent) {
    return Assemble<RainbowFabricParent>(parent, "RainbowFabricParent", [](RainbowFabricParent& cover, Node& node) {
        // It lies flat with its origin at the block's back edge, so that closing rolls it up like a blind.
        node.SetLocalEuler({90, 0, 0});
        cover.rainbowFabricSprites = {Sprite::Named("fabrics/rainbow_arch"), Sprite::Named("fabrics/rainbow_star"),
                                      Sprite::Named("fabrics/rainbow_heart")};
        // The sprite stays empty until SetSprite picks one.
        cover.rainbowFabricSpriteRenderer =
            node.AddChild("patch", {0.009f, -0.41f, -0.13f}).Add<WorldSprite>(Sprite(), Vec2(1.08f, 0.9f));
        cover.particleObject = node.AddChild("sparkles", {0, -0.55f, -0.45f});
        cover.particleObject->Add<ParticleSystem>(Twinkle());
    });
}

void RainbowFabricParent::SetSprite(int index, bool useQuestionKnotStyle, Ref<KnotsParent> knotsParent) {
    _knotsParent = knotsParent;
    // An index outside the list falls back to the first picture: 3 shows the arch, just as 0 does.
    rainbowFabricSpriteRenderer->sprite = rainbowFabricSprites[HasIndex(rainbowFabricSprites, index) ? index : 0];
    rainbowFabricSpriteRenderer->SetEnabled(!useQuestionKnotStyle);
    particleObject->SetActive(false);
}

// Sparkles are drawn over everything, so they wait until the patch has come into sight.
void RainbowFabricParent::OnUpdate() {
    const bool inSight = node.Position().z < KnotManager::Instance()->GetGlassControl()->HiddenFromZ();
    particleObject->SetActive(inSight && rainbowFabricSpriteRenderer->IsEnabled());
}

void RainbowFabricParent::Close() {
    // The row may have no mark, and then only the patch is closed.
    if (const Ref<QuestionMark> mark = _knotsParent->GetQuestionMark()) mark->Close();
    // Build turned the node by 90 degrees about x, so its y runs along the board, and shrinking y
    // to 0 draws the patch back to its origin.
    tween::Scale(node, Vec3(1, 0, 1), RollUpSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        node.SetActive(false);
    });
}

}  // namespace vintral
