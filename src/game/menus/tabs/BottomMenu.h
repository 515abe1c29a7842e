#pragma once

#include "game/foundation/Singleton.h"
#include "game/foundation/slots/SlotTable.h"

namespace vintral {

class BottomBtn;
class BottomMenu;
class SettingsPanel;

/// The pages that features bring to the tabs, built with the bar onto the pages' layer, in this order. A feature
/// joins before the bar is built, from its install.
inline SlotTable<BottomMenu&, Node&> TabPagesBuilt{"TabPagesBuilt", {"LeagueLeaderboardView", "CollectionsPanel"}};
/// A tab's page opens (true) and closes (false) with its tab. While the league has not joined, its tab shows that
/// the leagues are still to come.
inline SlotTable<bool> LeaderboardTabPage{"LeaderboardTabPage", {"LeagueLeaderboardView"}};
inline SlotTable<bool> CollectionsTabPage{"CollectionsTabPage", {"CollectionsPanel"}};

/// The tab bar of the main menu. One tab is open at a time, and each but Home has a page over the home screen.
/// It is also the way into the shop from a level.
class BottomMenu final : public Singleton<BottomMenu> {
public:
    static Ref<BottomMenu> Build(Node& parent);

    /// A page leaves this much of the screen to the bar.
    static constexpr float Height = 230;

    void Open();
    void Close();
    void KillTweens() { _tween.Kill(); }

    void HomePressed();
    /// With the source "auto_landing" the shop closes itself after a purchase.
    void ShopPressed(float targetScrollRect, const std::string& source);
    void ShopPressedForBottomBtn();
    void LeaderboardPressed();
    void SettingsPressed();
    void CollectionsPressed();

    void CloseIfOpen_Home();
    void CloseIfOpen_Shop();
    void CloseIfOpen_Leaderboard();
    void CloseIfOpen_Settings();
    void CloseIfOpen_Collections();

    void MoveHighlightTo(Ref<BottomBtn> target);
    void RefreshCollectionsBadge();
    bool IsCollectionsPanelOpen() const { return _collectionsPanelIsOpen; }
    /// No tab's page covers the home screen.
    bool IsHomeOpen() const { return _homeIsOpen; }

    Ref<BottomBtn> homeBtn;
    Ref<BottomBtn> shopBtn;
    Ref<BottomBtn> leaderboardBtn;
    Ref<BottomBtn> settingsBtn;
    Ref<BottomBtn> collectionsBtn;
    Ref<SettingsPanel> settingsPanel;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Highlights the tab and closes the others.
    void Select(Ref<BottomBtn> tab);
    /// False when the shop is on the screen already.
    bool OpenShopTab(const std::string& source);
    void ShowLeaderboardPage(bool isOpen);

    Ref<Node> bottomMenuRectTransform;
    Ref<Node> _leagueClosedPage;
    Ref<BottomBtn> _activeBtn;
    bool _homeIsOpen = true;
    bool _shopIsOpen = false;
    bool _leaderboardIsOpen = false;
    bool _settingsPanelIsOpen = false;
    bool _collectionsPanelIsOpen = false;
    Tween _tween;
};

}  // namespace vintral
