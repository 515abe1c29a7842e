#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/kit/Layers.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/profile/ProfileLoading.h"
#include "game/profile/badges/BadgeEquipmentScreen.h"
#include "game/profile/edit/EditProfilePopup.h"
#include "game/profile/edit/InfoBalloonComponent.h"
#include "game/profile/edit/ProfileItem.h"

namespace vintral {

namespace {

constexpr Vec2 TabSize{250, 120};
constexpr float Gap = 24;
constexpr float GridInset = 20;
/// The scroll column's room above and below its content, for the first and last rows' shadows.
constexpr float ScrollPadding = 32;
/// At rest the grid shows three rows whole and half of a fourth: a grid of three rows (the frames) is not cut at its
/// foot, and a longer one (the avatars) plainly goes on below.
constexpr float GridHeight = ScrollPadding + 3 * (ProfileItem::Size + Gap) + ProfileItem::Size / 2 + 2 * GridInset;

}  // namespace

Ref<EditProfilePopup> EditProfilePopup::Build(Node& parent) {
    return Assemble<EditProfilePopup>(parent, "EditProfilePopup", [](EditProfilePopup& self, Node& root) {
        const kit::Popup popup(root, "Edit Profile");
        self.Wire(popup);
        self.titleText = popup.Title();
        popup.Exit().OnClick(self, &EditProfilePopup::Close);

        const kit::Widget top = kit::Well(popup, {kit::PopupInnerWidth, 300});
        self.avatarFrameComponent = AvatarFrameComponent::Build(top, 240);
        kit::Widget(self.avatarFrameComponent).At(ui::Left, {150, 0});
        self.nameText = kit::Label(top, {}, kit::TitleSize * 0.8f).Size({480, 120}).At(130, 50);
        self.nameText->SetWrap(false);
        self.editNameButton = kit::IconTextButton(top, "editNameButton", "✏️", "Name", kit::Neutral, {300, 120})
                                  .At(130, -70)
                                  .OnClick(self, &EditProfilePopup::OnEditNameClicked);

        const kit::Widget tabs = kit::Row(popup, Gap);
        const std::array<std::pair<const char*, const char*>, 3> tabNames{
            {{"avatarTab", "Avatars"}, {"frameTab", "Frames"}, {"badgeTab", "Badges"}}};
        for (size_t i = 0; i < tabNames.size(); ++i) {
            const auto tab = static_cast<TabType>(i);
            self.tabButtons[i] = kit::Button(tabs, tabNames[i].first, tabNames[i].second, kit::Frame, TabSize)
                                     .OnClick(self, [&self, tab] { self.OnTabClicked(tab); });
        }

        const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, GridHeight});
        const kit::Widget column = kit::ScrollColumn(well, ui::Insets(GridInset), ScrollPadding);
        self.contentParent = kit::Grid(column, 3, Vec2(ProfileItem::Size), {Gap, Gap});
        self.infoBalloon = InfoBalloonComponent::Build(popup);
        self.loadingIndicator = ProfileLoading::Build(popup);

        self.badgeEquipmentScreen = BadgeEquipmentScreen::Build(kit::LayerRoot(kit::Layer::Popups));
    });
}

}  // namespace vintral
