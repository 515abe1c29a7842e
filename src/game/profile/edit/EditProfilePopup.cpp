/*
 * Runs the profile edit popup: it holds a pending avatar, frame and badge, shows them on the large
 * preview, and hands them to PlayerProfile when the popup closes. Initialize has to fill the
 * pending ids first. After that a choice goes through ChooseAvatar, ChooseFrame or SelectBadge,
 * which share one pattern: store the id, redraw the preview, set _hasChanges, rebuild the open
 * tab. Since the grid is rebuilt rather than patched, its ticks follow from the pending ids alone.
 * Close sends the three ids in one save, and _hasChanges decides whether there is anything to
 * send.
 */
#include "game/profile/edit/EditProfilePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/menus/catalogues/AvatarManager.h"
#include "game/menus/catalogues/BadgeManager.h"
#include "game/menus/catalogues/FrameManager.h"
#include "game/profile/PlayerNameText.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ProfileLoading.h"
#include "game/profile/ProfilePopUps.h"
#include "game/profile/badges/BadgeEquipmentScreen.h"
#include "game/profile/edit/BadgeProfileItem.h"
#include "game/profile/edit/InfoBalloonComponent.h"
#include "game/profile/edit/ProfileItem.h"

namespace vintral {

namespace {

constexpr float SaveTimeoutSeconds = 5;
/// A tab's caption sits this much higher while another tab is open.
constexpr float ClosedTabLabelY = 8;
constexpr Color OpenTabColor = kit::Accent;
constexpr Color ClosedTabColor = kit::Frame;
/// The grid's columns, which the hint's three notches follow.
constexpr int Columns = 3;
/// Badges are few, on larger cards with their names, in the middle of the grid's well while they fit in it.
constexpr int BadgeColumns = 2;
constexpr float GridRoom = 760;

UIToast::Config ToastConfig() {
    return {.StartOffset = {0, 0},
            .Rise = 255,
            .FadeIn = 0.2f,
            .RiseDuration = 1,
            .FadeOut = 0.6f,
            .FontSize = 60,
            .TextColor = colors::White};
}

void PlaySoft() {
    if (const auto haptics = HapticManager::Instance()) haptics->PlaySoft();
}

}  // namespace

// The tab is set directly, because OnTabClicked would play the tap sound and would do nothing for
// the tab that is already current. _hasChanges is cleared so that a choice left unsaved by an
// earlier opening does not make this one save.
void EditProfilePopup::Initialize(const std::string& username, int avatarId, int frameId, const std::string& badgeId,
                                  bool startOnFrameTab) {
    ShowPlayerName(*nameText, username);
    _selectedAvatarId = avatarId;
    _selectedFrameId = frameId;
    _selectedBadgeId = badgeId;
    ShowChoice();
    _currentTab = startOnFrameTab ? TabType::Frame : TabType::Avatar;
    UpdateTabLooks();
    RefreshTab();
    _hasChanges = false;
}

void EditProfilePopup::ShowChoice() {
    avatarFrameComponent->SetAvatar(_selectedAvatarId);
    avatarFrameComponent->SetFrame(_selectedFrameId);
    avatarFrameComponent->SetBadge(_selectedBadgeId);
}

void EditProfilePopup::RefreshUsernameTextField(const std::string& newUsername) {
    if (!newUsername.empty()) ShowPlayerName(*nameText, newUsername);
}

// VisualOnlyClose skips the save, so the pending ids and _hasChanges stay in this object while the
// name is edited. Without a ProfilePopUps instance this popup simply stays open.
void EditProfilePopup::OnEditNameClicked() {
    const Ref<ProfilePopUps> popups = ProfilePopUps::Instance();
    if (!popups) return;
    // Closed first, so that the name popup's black screen is the one that stays.
    VisualOnlyClose();
    popups->OpenNameInputPopupFrom(*this);
}

// A tap on the open tab stops here, so it neither rebuilds the grid nor closes a hint that is
// showing.
void EditProfilePopup::OnTabClicked(TabType tab) {
    if (tab == _currentTab) return;
    PlaySoft();
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    _currentTab = tab;
    UpdateTabLooks();
    RefreshTab();
}

void EditProfilePopup::UpdateTabLooks() {
    for (size_t i = 0; i < tabButtons.size(); ++i) {
        // A button's index is its tab's enum value, so tabButtons must keep the order of TabType.
        const bool open = static_cast<int>(i) == static_cast<int>(_currentTab);
        const kit::Widget tab(tabButtons[i]->node);
        kit::Recolor(tab, open ? OpenTabColor : ClosedTabColor);
        tab["caption"].At(ui::Center, {0, open ? 0 : ClosedTabLabelY});
    }
}

// The three tabs share one grid node, so columns, cell size and top padding are set afresh on
// every pass: 3 columns of 236 square for avatars and frames, 2 columns of 370 by 440 for badges.
// The padding is zeroed because BuildBadgeGrid may have raised it, and the other tabs would
// otherwise start too low.
void EditProfilePopup::RefreshTab() {
    contentParent->DestroyChildren();
    // The hint belongs to a cell that the line above has removed.
    infoBalloon->Close();
    ui::GridLayout& grid = *contentParent->Get<ui::GridLayout>();
    const bool badges = _currentTab == TabType::Badge;
    grid.columns = badges ? BadgeColumns : Columns;
    grid.cellSize = badges ? BadgeProfileItem::Size : Vec2(ProfileItem::Size);
    grid.padding.top = 0;
    ui::MarkLayoutStale(*contentParent);
    switch (_currentTab) {
        case TabType::Avatar: return BuildAvatarGrid();
        case TabType::Frame: return BuildFrameGrid();
        case TabType::Badge: return BuildBadgeGrid();
    }
}

// Each avatar is drawn inside the pending frame, so a frame chosen in the other tab shows here at
// the next rebuild.
void EditProfilePopup::BuildAvatarGrid() {
    const Ref<AvatarManager> avatars = AvatarManager::Instance();
    if (!avatars) return;
    for (const auto& [id, sprite] : avatars->GetAllAvatars()) {
        const Ref<ProfileItem> item = ProfileItem::Build(*contentParent, "avatarItem" + std::to_string(id));
        item->SetupForAvatar(sprite, _selectedFrameId, id == _selectedAvatarId, [this, id] { ChooseAvatar(id); });
    }
}

void EditProfilePopup::BuildFrameGrid() {
    const Ref<FrameManager> frames = FrameManager::Instance();
    if (!frames) return;
    std::vector<FrameData> registered = frames->GetRegisteredFrames();
    // The league's season frames lead, each group keeping the registry's order.
    if (const Ref<LeagueManager> league = LeagueManager::Instance()) {
        // With frames 1, 2, 3, 4 of which 2 and 4 are the league's, the order becomes 2, 4, 1, 3.
        // A plain partition could shuffle frames within a group.
        std::ranges::stable_partition(
            registered, [&league](const FrameData& frame) { return league->IsLeagueFrame(frame.Asset.id); });
    }
    for (size_t position = 0; position < registered.size(); ++position) {
        const FrameData& frame = registered[position];
        const int id = frame.Asset.id;
        const Ref<ProfileItem> item = ProfileItem::Build(*contentParent, "frameItem" + std::to_string(id));
        // The column comes from the place in the reordered list, not from the id: the seventh
        // frame has position 6, and 6 % 3 = 0 is the left column. It holds only while the grid has
        // the same number of columns.
        const int type = static_cast<int>(position % Columns);
        // Copied for the callback, since a tap comes after the local list is gone.
        const std::string hint = frame.UnlockInfoText;
        item->SetupForFrame(
            frame.Asset, id == _selectedFrameId, [this, id] { ChooseFrame(id); }, frame.IsUnlocked,
            [this, type, hint](float positionY) {
                if (!hint.empty()) infoBalloon->Open(positionY, type, hint);
            });
    }
}

// Unlike the other two grids, a tap here chooses nothing by itself: it opens the equipment screen,
// whose answer returns through OnBadgeStatusChanged.
void EditProfilePopup::BuildBadgeGrid() {
    const Ref<BadgeManager> badges = BadgeManager::Instance();
    if (!badges) return;
    int shown = 0;
    for (const CollectionSystem::BadgeData& badge : badges->GetRegisteredEntries()) {
        // Skipped before counting, so that the rows worked out below match the cards really built.
        if (!badge.Asset) continue;
        ++shown;
        const auto* entry = badge.Asset;
        const bool isUnlocked = badge.IsUnlocked;
        const Ref<BadgeProfileItem> item = BadgeProfileItem::Build(*contentParent, "badgeItem" + entry->badgeId);
        item->Setup(
            *entry, entry->badgeId == _selectedBadgeId,
            [this, entry, isUnlocked] {
                const std::string badgeId = entry->badgeId;
                // The selection is compared at the moment of the tap, while isUnlocked is the
                // value from when the grid was built. The callback tests its Ref, as the popup may
                // be gone when the screen reports back.
                badgeEquipmentScreen->Open({.badgeId = badgeId,
                                            .headerSprite = entry->headerSprite,
                                            .previewPrefab = entry->previewPrefab,
                                            .isSelected = badgeId == _selectedBadgeId,
                                            .isUnlocked = isUnlocked,
                                            .onStatusChanged = [self = Ref<EditProfilePopup>(this), badgeId](bool on) {
                                                if (self) self->OnBadgeStatusChanged(badgeId, on);
                                            }});
            },
            isUnlocked);
    }
    ui::GridLayout& grid = *contentParent->Get<ui::GridLayout>();
    // Rounds up to whole rows, and the last row has no spacing under it. With a spacing of 24, two
    // badges give 1 row, 440 high, and a top padding of (760 - 440) / 2 = 160; three give 2 rows,
    // 904 high, where the negative remainder is held at 0 and the grid scrolls from the top.
    const int rows = (shown + BadgeColumns - 1) / BadgeColumns;
    const float height = static_cast<float>(rows) * (grid.cellSize.y + grid.spacing.y) - grid.spacing.y;
    grid.padding.top = std::max(0.0f, (GridRoom - height) / 2);
}

// Tapping the chosen avatar again changes nothing, so it must not set _hasChanges and cause a
// needless save.
void EditProfilePopup::ChooseAvatar(int avatarId) {
    if (avatarId == _selectedAvatarId) return;
    PlaySoft();
    _selectedAvatarId = avatarId;
    ShowChoice();
    _hasChanges = true;
    RefreshTab();
}

void EditProfilePopup::ChooseFrame(int frameId) {
    if (frameId == _selectedFrameId) return;
    PlaySoft();
    _selectedFrameId = frameId;
    ShowChoice();
    _hasChanges = true;
    RefreshTab();
}

// Only a report that differs from the pending choice counts. With badge A chosen, "B on" replaces
// A and "A off" leaves no badge, while "A on" and "B off" are ignored.
void EditProfilePopup::OnBadgeStatusChanged(const std::string& badgeId, bool equipped) {
    if (equipped && badgeId != _selectedBadgeId) return SelectBadge(badgeId);
    if (!equipped && badgeId == _selectedBadgeId) return SelectBadge({});
}

void EditProfilePopup::SelectBadge(const std::string& badgeId) {
    PlaySoft();
    _selectedBadgeId = badgeId;
    ShowChoice();
    _hasChanges = true;
    RefreshTab();
}

// With changes pending, the popup stays open under the loading indicator until one of the two
// callbacks answers. _hasChanges is cleared on success alone, so after a failure that keeps the
// popup open the next Close sends the choice again. Without a PlayerProfile the player sees the
// message and the popup closes unsaved.
void EditProfilePopup::Close() {
    if (!IsOpen()) return;
    if (!_hasChanges) return VisualOnlyClose();
    const Ref<PlayerProfile> profile = PlayerProfile::Instance();
    if (!profile) return OnSaveFailed(std::string(PlayerProfile::CannotReach), true);
    loadingIndicator->Show();
    // The answer can come after the popup is destroyed, so both callbacks test this Ref before
    // touching it.
    const Ref<EditProfilePopup> self = this;
    profile->TrySaveChanges(
        "", _selectedAvatarId, _selectedFrameId, Optional<std::string>(_selectedBadgeId), SaveTimeoutSeconds,
        [self] {
            if (!self) return;
            self->loadingIndicator->Hide();
            self->_hasChanges = false;
            self->VisualOnlyClose();
        },
        [self](const std::string& failReason, bool canClose) {
            if (self) self->OnSaveFailed(failReason, canClose);
        });
}

void EditProfilePopup::OnSaveFailed(const std::string& failReason, bool canClose) {
    loadingIndicator->Hide();
    UIToast::ShowIfIdle(&node, failReason, ToastConfig());
    if (canClose) VisualOnlyClose();
}

}  // namespace vintral
