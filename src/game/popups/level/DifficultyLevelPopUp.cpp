/*
 * Announces a level's difficulty with a tag and an icon, then moves the icon to the level's
 * header. Build makes one tag and one icon per difficulty, and Choose picks the pair that the
 * other methods work on. Open schedules Close, and Close starts the flight, whose end triggers the
 * header's effect. OpenDifficultyIconOnly reaches the same final picture without opening the
 * popup.
 */
#include "game/popups/level/DifficultyLevelPopUp.h"

#include "game/boosters/BoosterManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/difficulty/Difficulty.h"
#include "game/menus/difficulty/DifficultyTag.h"
#include "game/menus/difficulty/DifficultyUiContent.h"
#include "game/menus/hud/LevelNumberBar.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

// Counted from Open to the automatic Close; the flight begins after it, so the icon lands about 3
// seconds after the opening.
constexpr float ShowSeconds = 2;
constexpr float FlightSeconds = 1;

/// Where an icon rests on the header.
struct Perch {
    // An anchored position under the node of DifficultyUiContent, which becomes the icon's parent.
    // It places the icon's pivot, not its middle, so it belongs together with the values in
    // PivotFor.
    Vec2 position;
    float scale;
};

// Difficulty 1, like a value outside 1 to 3, gets the last perch. For difficulty 2 the icon of 330
// ends up about 105 wide.
Perch PerchFor(int difficulty) {
    if (difficulty == 2) return {{121, 2.5f}, 0.31868f};
    if (difficulty == 3) return {{100.9f, 4.4f}, 0.2662528f};
    return {{113.2f, 5.300283f}, 0.32f};
}

/// Where an icon is held: off its middle, so that on the header it sits clear of the level's number, however many
/// digits it has, and above the fabrics' rod. The smaller the icon rests, the further it is held.
Vec2 PivotFor(int difficulty) {
    if (difficulty == 2) return {-0.2f, 0.2f};
    if (difficulty == 3) return {-0.4f, 0.2f};
    return {-0.22f, 0.2f};
}

Ref<LevelNumberBar> Header() {
    return UserInterface::Instance()->GetMainMenu()->GetLevelNumberBar();
}

}  // namespace

Ref<DifficultyLevelPopUp> DifficultyLevelPopUp::Build(Node& parent) {
    return Assemble<DifficultyLevelPopUp>(parent, "DifficultyLevelPopUp", [](DifficultyLevelPopUp& self, Node& root) {
        constexpr float IconY = 330;
        constexpr float IconSize = 330;
        const kit::Widget dim = kit::Dim(root);
        const kit::Widget panel = kit::Group(root, "panel");
        kit::Rays(panel, 1000, kit::Orange).At(0, IconY);
        // Difficulties start at 1 and the vectors at 0, so difficulty 1 is stored at index 0. Tags
        // and icons grow together and share their indices.
        for (int difficulty = 1; difficulty <= HardestDifficulty; ++difficulty) {
            self.tags.push_back(DifficultyTag::Build(panel, difficulty));
            kit::Widget(self.tags.back()).At(0, -170);
            const kit::Widget icon = kit::Icon(panel, DifficultyLook::Of(difficulty).icon, IconSize);
            const Vec2 pivot = PivotFor(difficulty);
            // Cancels the shift of the off-centre pivot, so the icon's middle sits on the rays.
            // For difficulty 2 the pivot is (-0.2, 0.2): x is -330 * 0.7 = -231 and y is 330 - 330
            // * 0.3 = 231, which puts the middle at (0, 330).
            self.icons.push_back(
                icon.Pivot(pivot).At(-IconSize * (0.5f - pivot.x), IconY - IconSize * (0.5f - pivot.y)).Hidden());
        }
        self.Wire(dim, panel);
    });
}

// The index runs from 1; at() throws for 0 or for one above the last difficulty.
void DifficultyLevelPopUp::Choose(int index, Ref<DifficultyUiContent> difficultyUiContent) {
    _difficultyUiContent = difficultyUiContent;
    _currentTag = tags.at(index - 1);
    _currentIcon = icons.at(index - 1);
    _currentIcon->SetActive(true);
}

void DifficultyLevelPopUp::Open(int index, Ref<DifficultyUiContent> difficultyUiContent) {
    Choose(index, difficultyUiContent);
    _currentTag->node.SetActive(true);
    _currentTag->Open();
    PopUpBase::Open();
    CallAfter(ShowSeconds, &DifficultyLevelPopUp::Close);
}

void DifficultyLevelPopUp::Close() {
    // Without this a second Close would start the flight and release the boosters again.
    if (!IsOpen()) return;
    if (!MagicNeedleHandler::HoldsBoard()) BoosterManager::Instance()->SetBoostersBtnInteractable(true);
    _currentTag->Close();
    FlyIconToHeader();
    PopUpManager::Instance()->SetIngameStartPopUpState(false);
    PopUpBase::Close();
}

void DifficultyLevelPopUp::FlyIconToHeader() {
    // The perch follows currentDifficulty while the icon was chosen by index, so the caller has to
    // pass an index that agrees with it.
    const Perch perch = PerchFor(_difficultyUiContent->currentDifficulty);
    // Leaves the popup's tree before PopUpBase::Close runs, so the icon is not hidden along with
    // the popup.
    _currentIcon->SetParent(_difficultyUiContent->node);
    tween::Anchored(_currentIcon, perch.position, FlightSeconds)
        .Eased(Ease::InOutBack)
        .OwnedBy(this)
        .OnComplete([this] {
            ShowDifficultyEffect();
            HapticManager::Instance()->PlaySoft();
        });
    tween::Scale(_currentIcon, perch.scale, FlightSeconds).Eased(Ease::InOutSine).OnComplete([] {
        Header()->MagicNeedleControl();
    });
}

// Sets at once what the flight would reach over a second. The popup is not opened, and neither the
// boosters nor the header's needle control are touched.
void DifficultyLevelPopUp::OpenDifficultyIconOnly(int index, Ref<DifficultyUiContent> difficultyUiContent) {
    Choose(index, difficultyUiContent);
    const Perch perch = PerchFor(difficultyUiContent->currentDifficulty);
    _currentIcon->SetParent(difficultyUiContent->node);
    _currentIcon->SetLocalScale(perch.scale);
    ui::RectOf(_currentIcon).SetAnchored(perch.position);
    ShowDifficultyEffect();
}

void DifficultyLevelPopUp::ShowDifficultyEffect() {
    Header()->OpenDifficultyContentEffect(_difficultyUiContent->currentDifficulty);
}

}  // namespace vintral
