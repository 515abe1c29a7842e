#include "game/menus/home/MainPlatform.h"

#include "engine/core/Saturating.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/save/PlayerData.h"
#include "game/kit/Kit.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MainMenuPlaces.h"
#include "game/menus/UserInterface.h"
#include "game/menus/home/MainMenuLevelNumber.h"
#include "game/menus/home/WinStreakRoom.h"

namespace vintral {
namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float DisplayInterval = 0.02f;
constexpr int NoLevelId = -1;

/// From the middle of the bottom edge. They lie on the yarn of home/path.svg.
constexpr Vec2 DisplayPlaces[] = {{0, 1160}, {70, 1470}, {-60, 1720}, {60, 1970}, {-40, 2210}};

}  // namespace

Ref<MainPlatform> MainPlatform::Build(Node& parent) {
    return Assemble<MainPlatform>(parent, "mainPlatform", [](MainPlatform& self, Node& root) {
        const auto faded = [](const kit::Widget& picture) { return picture.Alpha(0).Hidden(); };
        self.lineImage = faded(kit::Icon(root, "home/path", 0).Size({400, 1300}).At(ui::Bottom, {0, 1780}));
        self.purpleFadeOverlay = faded(kit::Icon(root, "home/cloud", 260).At(ui::Bottom, {60, 2385}));
        // The farthest level stands where the button quest's widget hangs, and stays out of sight while the widget
        // shows. It only fades: its difficulty icon bobs on unseen, drawing its moves from the game's one random stream
        // as it always does, so that what the stream gives the races does not hang on whether the quest runs.
        const kit::Widget farEnd = kit::Box(root, {}, "farEnd").Fill();
        self.farEnd = &farEnd->Add<ui::CanvasGroup>();
        for (const Vec2& place : DisplayPlaces) {
            const bool isPlayable = self.levelNumberDisplays.empty();
            const bool isFarthest = &place == &DisplayPlaces[std::size(DisplayPlaces) - 1];
            const auto display = MainMenuLevelNumber::Build(isFarthest ? farEnd : root, isPlayable);
            kit::Widget(display).At(ui::Bottom, place);
            if (!isPlayable) kit::Widget(display).Named(fmt::format("comingLevel{}", self.levelNumberDisplays.size()));
            self.levelNumberDisplays.push_back(display);
        }
    });
}

void MainPlatform::OnLateUpdate() {
    farEnd->alpha = HomeShowsButtonQuest.RunUntilHandled() ? 0 : 1;
}

void MainPlatform::Open() {
    const float offset = PlaceForWinStreak(cwClosedOffset, cwOpenNormalOffset, cwOpenHardOffset);
    ui::RectOf(node).Stretch({0, offset, 0, -offset});
    StartRoutine(OpenSequence());
}

Routine MainPlatform::OpenSequence() {
    const bool skip = *MainMenu::IsFirstLaunch;
    if (!skip) co_await Seconds(0.3f);
    for (const Ref<ui::Image>& picture : {lineImage, purpleFadeOverlay}) {
        picture->node.SetActive(true);
        picture->SetAlpha(skip ? 1 : 0);
        if (!skip) tween::Fade(picture, 1, FadeSeconds).Eased(Ease::InOutSine);
    }
    for (int i = 0; i < Count(levelNumberDisplays); ++i) {
        const int jsonId = HasIndex(jsonLevelIds, i) ? jsonLevelIds[i] : NoLevelId;
        levelNumberDisplays[i]->Open(SaturatingAdd(PlayerData::LevelNumber(), i), jsonId, skip);
        if (!skip) co_await Seconds(DisplayInterval);
    }
}

void MainPlatform::Close() {
    StopAllRoutines();
    StartRoutine(CloseSequence());
}

Routine MainPlatform::CloseSequence() {
    tween::Fade(purpleFadeOverlay, 0, FadeSeconds).Eased(Ease::InOutSine);
    tween::Fade(lineImage, 0, FadeSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        lineImage->node.SetActive(false);
    });
    for (const Ref<MainMenuLevelNumber>& display : levelNumberDisplays) {
        display->Close();
        co_await Seconds(DisplayInterval);
    }
    UserInterface::Instance()->GetMainMenu()->OpenInGameLoading();
    node.SetActive(false);
}

}  // namespace vintral
