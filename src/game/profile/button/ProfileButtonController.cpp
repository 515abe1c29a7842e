/*
 * Keeps the home screen's picture in step with the saved profile and turns its tap into either the
 * profile page or the tutorial's flow. On creation it joins the menu's opening and closing and the
 * landing; on start it subscribes to both sources of profile changes, which share one refresh. The
 * landing step raises the mask here and polls it, and the tap that dismisses the mask lets that
 * step go on to wait for the page.
 */
#include "game/profile/button/ProfileButtonController.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Kit.h"
#include "game/kit/Layers.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/Slide.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/menus/targets/TargetRegistryComponent.h"
#include "game/menus/tutorial/ButtonQuestTutorialMask.h"
#include "game/profile/FirstTimeProfileShower.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ProfilePopUps.h"
#include "game/profile/button/FirstTimeProfileTutorialMaskStep.h"
#include "game/profile/pages/OwnProfilePagePopup.h"

namespace vintral {

namespace {

constexpr float ButtonSize = 150;
constexpr float CloseSeconds = 0.25f;
constexpr float ArrowBelow = 230;

}  // namespace

Ref<ProfileButtonController> ProfileButtonController::Build(Node& parent) {
    // The height of 160 equals the default closeYValue, so the button begins above the screen's
    // top edge and the first Open slides it down.
    const kit::Widget box = kit::Box(parent, Vec2(ButtonSize), "ProfileButton").At(ui::TopLeft, {104, 160});
    return AssembleOn<ProfileButtonController>(box, [](ProfileButtonController& self, Node& root) {
        self.rectTransform = kit::Widget(root);
        self.avatarFrameComponent = AvatarFrameComponent::Build(root, ButtonSize);
        self.profileButton = kit::Widget(self.avatarFrameComponent->node).AsButton("profileButton");
        self.notificationBadgeRoot = kit::Badge(root, "!", kit::Danger, 64).Named("notificationBadge");
        // The entry sits on the avatar's node but points at the badge picture, so "ProfileBadge"
        // stands for the badge's place and not the whole button's.
        auto& target = self.avatarFrameComponent->node.Add<TargetRegistryStringComponent>(
            TargetRegistryEnvironmentType::Home, "ProfileBadge");
        target.target = ui::RectOf(self.avatarFrameComponent->badgeImage->node);
    });
}

void ProfileButtonController::OnCreate() {
    MainMenuOpening.Join("ProfileButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("ProfileButtonController.Close", *this, [this] { Close(); });
    LandingStepOrder.Join("FirstTimeProfileTutorialMaskStep", *this,
                          [] { return std::make_unique<FirstTimeProfileTutorialMaskStep>(); });
    LandingContextParts.Join("PlayerProfile", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        // The tutorial's step finds the button only through this context and is not eligible
        // without it.
        context.ProfileButton = this;
        if (const auto popups = ProfilePopUps::Instance()) context.NameInputPopup = popups->nameInputPopup;
    });
}

void ProfileButtonController::OnStart() {
    profileButton->onClick.Subscribe(this, &ProfileButtonController::OpenProfilePopup);
    _profile = PlayerProfile::Instance();
    if (_profile) _profile->OnProfileSaved.Subscribe(this, &ProfileButtonController::UpdateProfileButton);
    const auto popups = ProfilePopUps::Instance();
    if (popups && popups->ownProfilePagePopup) {
        popups->ownProfilePagePopup->OnProfileUpdated.Subscribe(this, &ProfileButtonController::UpdateProfileButton);
    }
    // Neither event has reached this button yet, so the first picture and mark are set by hand.
    UpdateProfileButton();
    UpdateNotificationBadge();
}

void ProfileButtonController::OnDestroy() {
    // The profile outlives the scene, and a subscription left on it would lead to a destroyed
    // button. The popups may already be gone by now, so they are looked up again and checked.
    if (_profile) _profile->OnProfileSaved.Unsubscribe(this);
    const auto popups = ProfilePopUps::Instance();
    if (popups && popups->ownProfilePagePopup) popups->ownProfilePagePopup->OnProfileUpdated.Unsubscribe(this);
}

void ProfileButtonController::UpdateProfileButton() {
    if (!_profile) return;
    // Loaded before the three ids are read, so the order matters.
    _profile->LoadProfile();
    avatarFrameComponent->SetAvatar(_profile->AvatarId);
    avatarFrameComponent->SetFrame(_profile->FrameId);
    avatarFrameComponent->SetBadge(_profile->BadgeId);
}

void ProfileButtonController::UpdateNotificationBadge() {
    if (notificationBadgeRoot) notificationBadgeRoot->SetActive(!PlayerData::HasSeenProfileBadge.Get());
}

void ProfileButtonController::OpenProfilePopup() {
    if (!PlayerData::HasSeenProfileBadge.Get()) {
        // Set before the refresh, which reads this same value to decide whether the mark shows.
        PlayerData::HasSeenProfileBadge.Set(true);
        UpdateNotificationBadge();
    }
    const auto popups = ProfilePopUps::Instance();
    // A tap under the mask marks the tutorial as seen, removes the mask and runs the flow,
    // returning so that the page is not opened a second time by the ordinary path below.
    if (_activeTutorialMask) {
        FirstTimeProfileShower::MarkSeen();
        DismissTutorialMask();
        if (popups && popups->ownProfilePagePopup)
            return popups->ownProfilePagePopup->RunFirstTimeProfileTutorialFlow();
    }
    if (popups) popups->OpenOwnProfilePage(true);
}

void ProfileButtonController::ShowTutorialMask() {
    if (_activeTutorialMask) return;
    Node* parent = tutorialMaskParent ? tutorialMaskParent.Get() : node.Parent();
    // Without a parent no mask appears, and the landing step gives up after its two seconds of
    // waiting.
    if (!parent) return;
    _activeTutorialMask = ButtonQuestTutorialMask::Build(*parent);
    // The button sits at the top of the screen, so the arrow points up at it from below.
    _activeTutorialMask->arrowOffset = {0, -ArrowBelow, 0};
    kit::Widget(_activeTutorialMask->node)["icon"].Turned(90);
    _activeTutorialMask->Initialize(avatarFrameComponent->node, false);
}

void ProfileButtonController::DismissTutorialMask() {
    if (!_activeTutorialMask) return;
    _activeTutorialMask->HideAndDestroy();
    // Cleared at once, whatever the hiding still has to do: the landing step takes an empty
    // reference as the mask's end, and a new mask can be shown.
    _activeTutorialMask = nullptr;
}

void ProfileButtonController::Open() {
    if (!FirstTimeProfileShower::IsButtonUnlocked()) return node.SetActive(false);
    node.SetActive(true);
    // Open and Close move the same height, so the slide under way ends before the other begins.
    // With the default values the button travels 300 units, from 160 to -140.
    _slide.Kill();
    _slide = SlideY(*this, openYValue, 1);
}

void ProfileButtonController::Close() {
    _slide.Kill();
    _slide = SlideY(*this, closeYValue, CloseSeconds);
}

}  // namespace vintral
