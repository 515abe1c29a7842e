/*
 * Lays out the podium of the three leading players and fills it from the first records of the
 * board. One Build creates the slots and hands out their tap buttons; the other may then run again
 * for each new set of records. Slots, buttons and records are matched by index alone, so all three
 * must keep the order of the places.
 */
#include "game/league/leaderboard/LeagueLeaderboardTopPlayersComponent.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/league/leaderboard/LeagueLeaderboardSocialHelper.h"
#include "game/league/leaderboard/LeagueLeaderboardViewBase.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"

namespace vintral {
namespace {

// One step of the podium: its sideways offset from the middle, the block's height, the avatar's
// size and the block's colour.
struct Step {
    float x;
    float height;
    float avatar;
    Color color;
};
/// First place in the middle and highest, second on its left, third on its right.
constexpr std::array Steps{Step{0, 170, 210, Color::Hex(0xffc22e)}, Step{-340, 120, 170, Color::Hex(0xb9b0e0)},
                           Step{340, 90, 170, Color::Hex(0xe8920f)}};
constexpr float StepWidth = 300;
constexpr float Floor = -200;

}  // namespace

Ref<LeagueLeaderboardTopPlayersComponent> LeagueLeaderboardTopPlayersComponent::Build(
    Node& parent, std::vector<Ref<ui::Button>>& buttons) {
    return Assemble<LeagueLeaderboardTopPlayersComponent>(
        parent, "TopPlayers", [&](LeagueLeaderboardTopPlayersComponent& self, Node& root) {
            for (size_t place = 0; place < Steps.size(); ++place) {
                const Step& step = Steps[place];
                const kit::Widget slot = kit::Box(root, {StepWidth, 420}, fmt::format("place{}", place + 1));
                // 210 is half the slot's height of 420, so its centre sits at -200 + 210 = 10 and
                // its bottom on the floor at -200.
                slot.At(ui::Center, {step.x, Floor + 210});
                const kit::Widget block =
                    kit::Felt(slot, {StepWidth - 20, step.height}, step.color).Pivot(ui::Bottom).At(ui::Bottom);
                kit::Label(block, std::to_string(place + 1), 64);
                PlayerSlot player;
                player.avatarFrameComponent = AvatarFrameComponent::Build(slot, step.avatar);
                // Avatar and name are placed from the top of the block, so they rise with it: for
                // first place, 170 high, the avatar stands at 244 and the name at 204.
                kit::Widget(player.avatarFrameComponent).Pivot(ui::Bottom).At(ui::Bottom, {0, step.height + 74});
                // Only the avatar follows the entry.
                player.avatarFrameComponent->SetDefaultFrame();
                player.username =
                    kit::Label(slot, {}, 44).Size({StepWidth, 60}).At(ui::Bottom, {0, step.height + 34}).AsName();
                self.players.push_back(player);
                // Appended in the order of the places, since the board view uses a button's index
                // to find the player it opens.
                buttons.push_back(kit::TapArea(slot, fmt::format("topPlayer{}Button", place + 1)));
            }
        });
}

void LeagueLeaderboardTopPlayersComponent::Build(const std::string&, const std::vector<BoardPlayer>& records) {
    // Runs over the slots rather than the records, so a short board clears what the last one left:
    // with two records the third place loses its name and gets the default avatar.
    for (size_t index = 0; index < players.size(); ++index) {
        const PlayerSlot& slot = players[index];
        if (!slot.username || !slot.avatarFrameComponent) continue;
        if (index < records.size()) {
            slot.username->SetText(records[index].playerName);
            LeagueLeaderboardSocialHelper::HandleAvatar(
                LeagueLeaderboardSocialHelper::GetSocialProfilePictureData(records[index]),
                slot.avatarFrameComponent.Get());
        } else {
            slot.username->SetText("");
            slot.avatarFrameComponent->SetDefaultAvatar();
        }
    }
}

}  // namespace vintral
