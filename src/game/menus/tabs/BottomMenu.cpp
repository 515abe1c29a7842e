/*
 * Switches between the pages of the bottom bar. Each press goes through Select, which moves the
 * highlight and closes the other tabs, and only then opens its own page. One flag per tab records
 * whether it is open; it keeps a page from being closed twice and lets Select try every other tab
 * without asking first. The shop and collections tabs also push a target environment when they
 * open and pop one when they close.
 */
#include "game/menus/tabs/BottomMenu.h"

#include "game/collection/CollectionManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/menus/Slide.h"
#include "game/menus/UserInterface.h"
#include "game/menus/tabs/BottomBtn.h"
#include "game/menus/targets/TargetRegistryManager.h"
#include "game/popups/general/SettingsPanel.h"

namespace vintral {
namespace {

constexpr float HiddenY = -450;

// Both give whether the tab has changed.

bool OpenTab(BottomBtn& tab, bool& isOpen) {
    // The exchange sets the flag and returns its old value, so a second press on an open tab gives
    // false and the caller leaves the page alone.
    if (std::exchange(isOpen, true)) return false;
    tab.Open();
    return true;
}

bool CloseTab(BottomBtn& tab, bool& isOpen) {
    if (!std::exchange(isOpen, false)) return false;
    tab.Close();
    return true;
}

}  // namespace

void BottomMenu::OnEnable() {
    CollectionSystem::CollectionManager::OnInitialized.Subscribe(this, &BottomMenu::RefreshCollectionsBadge);
    CollectionSystem::CollectionManager::OnPlayerDataChanged.Subscribe(this, &BottomMenu::RefreshCollectionsBadge);
}

void BottomMenu::OnDisable() {
    CollectionSystem::CollectionManager::OnInitialized.Unsubscribe(this);
    CollectionSystem::CollectionManager::OnPlayerDataChanged.Unsubscribe(this);
}

// The node must be active already: Close switches it off at the end of its slide, and this only
// moves the bar.
void BottomMenu::Open() {
    KillTweens();
    _tween = SlideY(bottomMenuRectTransform, 0, 1).Eased(Ease::InOutBack, 1);
}

void BottomMenu::Close() {
    KillTweens();
    _tween = SlideY(bottomMenuRectTransform, HiddenY, 0.5f).OnComplete([this] { node.SetActive(false); });
}

void BottomMenu::MoveHighlightTo(Ref<BottomBtn> target) {
    // A missing target leaves the highlight where it is. Before the first press there is no active
    // tab to switch off.
    if (!target || target == _activeBtn) return;
    if (_activeBtn) _activeBtn->SetIndicatorActive(false);
    target->SetIndicatorActive(true);
    _activeBtn = target;
}

void BottomMenu::Select(Ref<BottomBtn> tab) {
    if (tab != shopBtn) HapticManager::Instance()->PlaySoft();
    MoveHighlightTo(tab);
    // Closing comes before the caller opens its page, which keeps the environments in order: going
    // from the shop to the collections pops the shop's entry, then pushes the new one. The other
    // way round, the pop would take the entry just pushed.
    if (tab != homeBtn) CloseIfOpen_Home();
    if (tab != shopBtn) CloseIfOpen_Shop();
    if (tab != leaderboardBtn) CloseIfOpen_Leaderboard();
    if (tab != settingsBtn) CloseIfOpen_Settings();
    if (tab != collectionsBtn) CloseIfOpen_Collections();
}

void BottomMenu::HomePressed() {
    Select(homeBtn);
    OpenTab(*homeBtn, _homeIsOpen);
}

void BottomMenu::CloseIfOpen_Home() {
    CloseTab(*homeBtn, _homeIsOpen);
}

void BottomMenu::ShopPressed(float targetScrollRect, const std::string& source) {
    if (!OpenShopTab(source)) return;
    // Set before the shop opens, and only when this press really opens it. Any source other than
    // "auto_landing" turns closing on purchase off, while ShopPressedForBottomBtn leaves the
    // setting as it was.
    ShopManager::Instance()->SetAutoCloseOnPurchase(source == "auto_landing");
    ShopManager::Instance()->OpenShop(targetScrollRect);
}

void BottomMenu::ShopPressedForBottomBtn() {
    if (OpenShopTab("ui_button")) ShopManager::Instance()->OpenShop(1);
}

bool BottomMenu::OpenShopTab(const std::string& source) {
    // Sent before the check below, so a press on a shop that is already open is counted too.
    AnalyticsManager::Event("iap_store_opened", PlayerData::LevelNumber(), Params::New().Set("source", source));
    Select(shopBtn);
    // The flag alone does not stop the press. In a level, where LevelNumberBar::Open has marked
    // the main menu as not open, the shop is opened even if the flag is still set.
    if (_shopIsOpen && UserInterface::Instance()->GetMainMenuIsOpen()) return false;
    _shopIsOpen = true;
    shopBtn->Open();
    TargetRegistryManager::Instance()->PushEnvironment(TargetRegistryEnvironmentType::Shop);
    return true;
}

void BottomMenu::CloseIfOpen_Shop() {
    if (!CloseTab(*shopBtn, _shopIsOpen)) return;
    ShopManager::Instance()->CloseShop();
    TargetRegistryManager::Instance()->PopEnvironment();
}

void BottomMenu::LeaderboardPressed() {
    Select(leaderboardBtn);
    if (OpenTab(*leaderboardBtn, _leaderboardIsOpen)) ShowLeaderboardPage(true);
}

void BottomMenu::CloseIfOpen_Leaderboard() {
    if (CloseTab(*leaderboardBtn, _leaderboardIsOpen)) ShowLeaderboardPage(false);
}

void BottomMenu::ShowLeaderboardPage(bool isOpen) {
    // With no leaderboard view joined, the closed-league page stands in for it, on opening and on
    // closing alike.
    if (!LeaderboardTabPage.IsJoined("LeagueLeaderboardView")) return _leagueClosedPage->SetActive(isOpen);
    LeaderboardTabPage.Run(isOpen);
}

void BottomMenu::SettingsPressed() {
    Select(settingsBtn);
    if (OpenTab(*settingsBtn, _settingsPanelIsOpen)) settingsPanel->Open();
}

void BottomMenu::CloseIfOpen_Settings() {
    if (CloseTab(*settingsBtn, _settingsPanelIsOpen)) settingsPanel->Close();
}

void BottomMenu::CollectionsPressed() {
    Select(collectionsBtn);
    if (!OpenTab(*collectionsBtn, _collectionsPanelIsOpen)) return;
    // Opening the page counts as having seen the new cards. RefreshCollectionsBadge does nothing
    // while the page is open, so the mark cannot come back under the player's eyes.
    collectionsBtn->SetNotification({});
    CollectionsTabPage.Run(true);
    TargetRegistryManager::Instance()->PushEnvironment(TargetRegistryEnvironmentType::Collection);
}

void BottomMenu::CloseIfOpen_Collections() {
    if (!CloseTab(*collectionsBtn, _collectionsPanelIsOpen)) return;
    CollectionsTabPage.Run(false);
    TargetRegistryManager::Instance()->PopEnvironment();
}

void BottomMenu::RefreshCollectionsBadge() {
    if (_collectionsPanelIsOpen) return;
    const auto collection = CollectionSystem::CollectionManager::Instance();
    // No manager yet, or no new card, gives an empty text, which hides the badge.
    collectionsBtn->SetNotification(collection && collection->GetNewCardCount() >= 1 ? "!" : "");
}

}  // namespace vintral
