/*
 * Switches one stage of a progress bar between lit, unlit and hidden by toggling its optional
 * parts. The _available flag overrides the lit state, so a hidden stage stays hidden whatever
 * SetState is given.
 */
#include "game/events/streak/ProgressBarStage.h"

#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

void Show(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void ProgressBarStage::SetState(bool isActive, bool playParticle) {
    // Hides the parts again and skips the effects, so SetState(true, true) on an unavailable stage
    // makes no sound.
    if (!_available) return SetAvailable(false);
    Show(activeImage, isActive);
    Show(inactiveImage, !isActive);
    Show(tickImage, isActive);
    if (stageText) {
        // The label gives way to the tick once the stage is lit.
        stageText->node.SetActive(!isActive);
        if (!isActive) {
            stageText->color = inactiveTextMaterial;
            return;
        }
    }
    if (isActive && playParticle) {
        AudioManager::Instance()->PlaySound(SoundName::Combo);
        HapticManager::Instance()->PlaySoft();
        if (stageParticle) stageParticle->Play();
    }
}

void ProgressBarStage::SetLabel(const std::string& text) {
    if (stageText) stageText->SetText(text);
}

void ProgressBarStage::SetAvailable(bool available) {
    _available = available;
    // Making a stage available shows nothing by itself; the next SetState decides which parts
    // appear.
    if (available) return;
    for (const Ref<Node>& part : {activeImage, inactiveImage, tickImage}) Show(part, false);
    if (stageText) stageText->node.SetActive(false);
}

Vec3 ProgressBarStage::GetStageWorldPositionInCanvas() const {
    // The unlit image serves as the anchor even while hidden; without one the stage's own node
    // does.
    return (inactiveImage ? *inactiveImage : node).Position();
}

}  // namespace vintral
