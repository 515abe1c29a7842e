/*
 * Draws one numbered patch of the home path and runs its fades and pulses. Build leaves it hidden
 * and transparent; Open colours it, sets the number and brings it in, and Close fades it out
 * before switching the node off. The entrance bump and the endless pulse share _scaleTween, so
 * each starts from ResetScale.
 */
#include "game/menus/home/MainMenuLevelNumber.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/kit/Kit.h"
#include "game/menus/difficulty/Difficulty.h"
#include "game/menus/difficulty/DifficultyIcon.h"

namespace vintral {
namespace {

constexpr int LargestShortNumber = 999;
constexpr float LongNumberFontSize = 73;

// The lists are tried from hard to extreme, and the first match wins. An id in none of them, such
// as the -1 that MainPlatform passes for a level without an id, gives 0.
int DifficultyOf(int jsonId) {
    const RemoteManager& remote = *RemoteManager::Instance();
    if (Contains(remote.idsOfTheHardLevels, jsonId)) return 1;
    if (Contains(remote.idsOfTheVeryHardLevels, jsonId)) return 2;
    return Contains(remote.idsOfTheExtremeLevels, jsonId) ? 3 : 0;
}

}  // namespace

Ref<MainMenuLevelNumber> MainMenuLevelNumber::Build(Node& parent, bool isPlayableLevel) {
    const float size = isPlayableLevel ? 250 : 184;
    const kit::Widget patch = kit::Felt(parent, Vec2(size), isPlayableLevel ? kit::Go : kit::Neutral);
    patch.Named("levelNumber").Rounded(size * 0.4f).Hidden();
    return AssembleOn<MainMenuLevelNumber>(patch, [&](MainMenuLevelNumber& self, Node&) {
        const auto icon = [&](int difficulty) {
            const Ref<DifficultyIcon> emblem = DifficultyIcon::Build(patch, difficulty, 104);
            kit::Widget(emblem).At(ui::TopRight, {-6, -14});
            return emblem;
        };
        patch.Into(self.levelCanvasGroup, self.difficultyCircleImage);
        self.levelCanvasGroup->alpha = 0;
        // The font follows the patch: 250 gives 115, with 37.5 kept free at either side.
        self.levelLabel = kit::Title(patch, {}, size * 0.46f).Fill({size * 0.15f, 0});
        self.levelLabel->SetWrap(false);
        self.hardDifficultyIcon = icon(1);
        self.veryHardDifficultyIcon = icon(2);
        self.extremeDifficultyIcon = icon(3);
        self.isPlayableLevel = isPlayableLevel;
    });
}

void MainMenuLevelNumber::Open(int levelNumber, int jsonId, bool skipAnim) {
    ShowDifficulty(jsonId);
    levelLabel->SetNumber(levelNumber);
    // Numbers from 1000 up get one fixed font size in place of automatic fitting.
    if (levelNumber > LargestShortNumber) levelLabel->SetAutoSize(false).SetFontSize(LongNumberFontSize);
    node.SetActive(true);

    ResetScale();
    if (skipAnim) {
        levelCanvasGroup->alpha = 1;
        return;
    }
    tween::Fade(levelCanvasGroup, 1, 0.2f).Eased(Ease::InOutSine);
    // Two yoyo loops go up to 1.1 and back to 1, 0.2 seconds in all.
    _scaleTween = tween::Scale(node, 1.1f, 0.1f).Eased(Ease::InOutSine).Loops(2, Loop::Yoyo);
}

void MainMenuLevelNumber::ShowDifficulty(int jsonId) {
    const int difficulty = DifficultyOf(jsonId);
    if (!IsHardDifficulty(difficulty)) return;
    kit::Recolor(difficultyCircleImage, DifficultyLook::Of(difficulty).color);
    const Ref<DifficultyIcon> icons[] = {hardDifficultyIcon, veryHardDifficultyIcon, extremeDifficultyIcon};
    // Difficulties 1 to 3 become indexes 0 to 2, so a 0 must have been turned back above.
    if (!isPlayableLevel) icons[difficulty - 1]->Open();
}

void MainMenuLevelNumber::Close() {
    // The node stays active until the fade is over, or the patch would vanish at once.
    tween::Fade(levelCanvasGroup, 0, 0.2f).Eased(Ease::InOutSine).OnComplete([this] { node.SetActive(false); });
}

void MainMenuLevelNumber::StartAnimateCoroutine() {
    // Repeated calls leave a running pulse alone instead of starting it over; ResetScale clears
    // the flag.
    if (!node.IsActive() || _isAnimating) return;
    ResetScale();
    _isAnimating = true;
    _scaleTween = tween::Scale(node, 1.12f, 0.6f).Eased(Ease::InOutSine).Loops(Forever, Loop::Yoyo);
}

void MainMenuLevelNumber::OnDisable() {
    ResetScale();
}

void MainMenuLevelNumber::ResetScale() {
    _isAnimating = false;
    // The tween has to die before the scale is set, or it would go on writing its own.
    _scaleTween.Kill();
    node.SetLocalScale(1);
}

}  // namespace vintral
