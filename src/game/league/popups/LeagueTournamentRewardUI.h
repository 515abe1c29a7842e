#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/league/records/LeagueRemoteConfig.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

class LeagueTournamentRewardItemView;

/// A full-screen hand-out of league rewards: over a darkened screen the title, the prizes one after another and the
/// tap line pop in; a tap sends the goods' icons flying up as the rest shrinks away. It only shows: granting is the
/// caller's. A screen of its own, with no share in the popups' count or their black screen.
class LeagueTournamentRewardUI final : public Component {
public:
    static Ref<LeagueTournamentRewardUI> Build(Node& parent);

    /// Nothing for an empty list, or while it is open.
    void Open(const std::vector<LeagueRewardDisplayItem>& items, const std::string& title,
              const std::string& tapToContinueText);
    void OnTap();
    bool IsOpen() const { return _isOpen; }

    /// Once it has gone.
    Event<> OnClosed;

    // Refs
    Ref<ui::Image> blackScreen;
    Ref<Node> titleRoot;
    Ref<ui::Text> titleText;
    // Rewards Grid
    Ref<Node> rewardsGridRoot;
    Ref<Node> rewardsGridContent;
    // Tap To Continue
    Ref<Node> tapRoot;
    Ref<ui::Text> tapText;
    Ref<ui::Button> fullScreenButton;
    // Overlay
    Ref<Node> overlayRoot;
    // Timings
    float blackFadeInDuration = 0.25f;
    float blackFadeOutDuration = 0.2f;
    float elementPopDuration = 0.25f;
    float elementStagger = 0.08f;
    // Reward Fly Out
    float flyDistanceY = 120;
    float flyDuration = 0.35f;
    float flyStagger = 0.06f;

private:
    void OnStart() override;
    void OnDestroy() override { StopSequences(); }
    void StopSequences();
    void PlayOpenSequence();
    void PlayCloseSequence();

    std::vector<Ref<LeagueTournamentRewardItemView>> _items;
    Sequence _openSeq;
    Sequence _closeSeq;
    bool _isOpen = false;
    bool _listenersReplaced = false;
};

}  // namespace vintral
