/*
 * Builds and fills the popup that explains the tournament's rules, shows where the player stands
 * between two leagues and counts down to the season's end. Build creates the widgets once and
 * keeps references to them; each Open picks the texts for the tournament's kind, copies the
 * ladder, theme and profile into those widgets and starts a fresh countdown. The ladder is a
 * snapshot taken at Open, while the season time goes on changing until the routine is stopped.
 * Widget references are tested before use, so an absent one is skipped.
 */
#include "game/league/view/LeagueTournamentViewInfoPopup.h"

#include <algorithm>

#include "engine/render/paint/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Kit.h"
#include "game/kit/Popup.h"
#include "game/league/LeagueManager.h"
#include "game/league/records/LeagueVisualConfig.h"
#include "game/league/view/LeagueThemes.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/profile/PlayerProfile.h"

namespace vintral {
namespace {

// The entries go to descriptionText1 to descriptionText3 in this order. Both sets need the same
// length, because Open binds one reference to either array and uses its size to index the three
// labels.
constexpr std::array<const char*, 3> NormalTexts{
    "Win levels to earn tokens. Harder levels give more, and a first-try win doubles them.",
    "The higher you finish on the board, the more league points and prizes you win.",
    "Gather league points to climb to the next league!"};
constexpr std::array<const char*, 3> StreakTexts{
    "Each win in a row raises your multiplier, up to x10. A lost level sets it back to x1.",
    "Every win scores your multiplier: the longer the streak, the faster you climb.",
    "Finish high on the board to win league points and prizes!"};
/// Leaves room within the ladder for the whole picture at either end of the bar.
constexpr float BarWidth = 640;
constexpr Vec2 TitleLabelSize{400, 96};

// Puts the League_XP icon before the number as an inline sprite tag, so 1200 comes out as the
// icon, a space and 1200.
std::string PointsText(int points) {
    return fmt::format("<sprite name=\"League_XP\"> {0}", points);
}

}  // namespace

Ref<LeagueTournamentViewInfoPopup> LeagueTournamentViewInfoPopup::Build(Node& parent) {
    return Assemble<LeagueTournamentViewInfoPopup>(
        parent, "LeagueTournamentViewInfoPopup", [](LeagueTournamentViewInfoPopup& self, Node& root) {
            const kit::Popup popup(root, "League", {.ribbon = kit::Neutral, .exitName = "infoExitButton"});
            popup.Exit().OnClick(self, &LeagueTournamentViewInfoPopup::ExitBtnPressed);
            self.headerText = popup.Title();
            for (Ref<ui::Text>* text : {&self.descriptionText1, &self.descriptionText2, &self.descriptionText3}) {
                *text = kit::Label(popup, {}, 46).Size({kit::PopupInnerWidth, 130});
            }
            self.streakBarRoot = kit::Row(popup, 14);
            // Fixed labels that end at the x10 named in StreakTexts; a change of the cap needs
            // both places.
            for (const char* step : {"x1", "x2", "x4", "x8", "x10"})
                kit::Tag(self.streakBarRoot, step, kit::Accent, {130, 64});

            const kit::Widget ladder = kit::Well(popup, {kit::PopupInnerWidth, 440}, kit::Linen);
            const kit::Widget current = kit::Box(ladder, {160, 200}, "currentCrown").At(ui::Left, {90, 90});
            self.currentCrownImage = kit::Icon(current, {}, 130).At(0, 30);
            self.currentCrownText = kit::Label(current, {}, 40).Size({200, 60}).At(0, -70);
            // Starts hidden and is shown once RefreshProgressBar finds a title picture for the
            // league.
            const kit::Widget plate = kit::Box(ladder, TitleLabelSize, "leagueTitle").At(ui::Top, {0, -24}).Hidden();
            self.currentLeagueTitleLabel = ThemePicture(plate);
            // The margins keep the name inside the plate's picture: 400 by 96 leaves 330 by 60,
            // raised by 4.
            self.currentLeagueTitleText = kit::Title(plate, {}, kit::CaptionSize)
                                              .Outlined(kit::Ink)
                                              .Size({TitleLabelSize.x - 70, TitleLabelSize.y - 36})
                                              .At(0, 4);
            const kit::Widget next = kit::Box(ladder, {160, 200}, "nextCrown").At(ui::Right, {-90, 90});
            self.nextCrownRoot = next;
            self.nextCrownImage = kit::Icon(next, {}, 130).At(0, 30);
            self.nextCrownText = kit::Label(next, {}, 40).Size({200, 60}).At(0, -70);
            const kit::Widget bar = kit::ProgressBar(ladder, {BarWidth, 70}, kit::Neutral).At(0, -90);
            self.progressBarFillImage = bar->Get<ui::Slider>();
            self.progressBarText = bar->GetInChildren<ui::Text>(Inactive::Include);
            // Anchored to the bar's left end, so an x of 0 means an empty bar and the bar's width
            // a full one; RefreshProgressBar moves it by x alone.
            const kit::Widget marker = kit::Box(bar, {100, 100}, "avatar").At(ui::Left, {0, -80});
            self.avatarContainerRectTransform = marker;
            self.avatarFrameComponent = AvatarFrameComponent::Build(marker, 100);
            self.currentLPText = kit::Pill(ladder, "0", "League_XP", {220, 80}).At(0, 20)["label"];

            kit::Label(popup, "The season ends in", 44);
            self.seasonTimeText = kit::TimerTag(popup, {}, {320, 84})["label"];
            self.Wire(popup);
        });
}

// Sets the texts and the ladder before the base opens, so the popup appears already filled. The
// old countdown is stopped before the new one starts; otherwise a second Open without the exit
// button would leave two routines writing the same text.
void LeagueTournamentViewInfoPopup::Open(bool isStreak) {
    if (headerText) headerText->SetText(isStreak ? "All Stars" : "League Tournament");
    if (streakBarRoot) streakBarRoot->SetActive(isStreak);
    const std::array<const char*, 3>& texts = isStreak ? StreakTexts : NormalTexts;
    const std::array<Ref<ui::Text>, 3> targets{descriptionText1, descriptionText2, descriptionText3};
    for (size_t i = 0; i < texts.size(); ++i) {
        if (targets[i]) targets[i]->SetText(texts[i]);
    }
    RefreshProgressBar();
    PopUpBase::Open();
    StopCountdown();
    if (seasonTimeText) _countdown = StartRoutine(SeasonCountdown());
}

void LeagueTournamentViewInfoPopup::ExitBtnPressed() {
    StopCountdown();
    Close();
}

// Finds the league's index by subtracting the start of the list from the league's pointer, which
// holds only while CurrentLeague points into the list that Leagues returns. Without a manager, a
// list or a current league it returns early and the widgets keep what they last showed.
void LeagueTournamentViewInfoPopup::RefreshProgressBar() {
    const Ref<LeagueManager> manager = LeagueManager::Instance();
    if (!manager) return;
    const std::vector<LeagueDefinition>* leagues = manager->Leagues();
    const LeagueDefinition* league = manager->CurrentLeague();
    if (!leagues || leagues->empty() || !league) return;
    // Every read of the ladder goes through the index that the manager keeps within it.
    const int index = static_cast<int>(league - leagues->data());
    const int points = manager->LeaguePoints();
    const int min = league->minLp;
    // A league in promotion and demotion mode is shown like the last one, even when others follow
    // it in the list. The flag also guards the read at index + 1: of five leagues, index 4 must
    // not reach it.
    const bool last = index == static_cast<int>(leagues->size()) - 1 || league->isPromotionDemotionMode;
    const LeagueThemeEntry* theme = manager->visualConfig ? manager->visualConfig->GetTheme(index) : nullptr;
    if (theme) {
        if (currentLeagueTitleLabel) {
            if (const Sprite title = ThemeSprite(theme->titleLabel)) {
                currentLeagueTitleLabel->sprite = title;
                // The plate shows with its picture, and carries the league's name.
                if (Node* plate = currentLeagueTitleLabel->node.Parent()) plate->SetActive(true);
                if (currentLeagueTitleText)
                    currentLeagueTitleText->SetText(fmt::format("{0} League", theme->leagueName));
            }
        }
        if (currentCrownImage) {
            if (const Sprite crown = ThemeSprite(theme->crownSprite)) currentCrownImage->sprite = crown;
        }
    }
    if (currentCrownText) currentCrownText->SetText(PointsText(min));
    if (currentLPText) currentLPText->SetText(std::to_string(points));
    if (avatarFrameComponent) {
        const Ref<PlayerProfile> profile = PlayerProfile::Instance();
        // Without a profile the component gets -1 and an empty badge instead of keeping what an
        // earlier Open gave it.
        avatarFrameComponent->SetAvatar(profile ? profile->AvatarId : -1);
        avatarFrameComponent->SetFrame(profile ? profile->FrameId : -1);
        avatarFrameComponent->SetBadge(profile ? profile->BadgeId : std::string());
    }
    // Stays full for a league shown as the last, which puts the avatar at the bar's right end.
    float fill = 1;
    if (last) {
        if (nextCrownRoot) nextCrownRoot->SetActive(false);
        if (progressBarText) progressBarText->SetText(std::to_string(points));
    } else {
        // Set back explicitly, as an earlier Open may have hidden it.
        if (nextCrownRoot) nextCrownRoot->SetActive(true);
        const int next = (*leagues)[index + 1].minLp;
        const LeagueThemeEntry* nextTheme =
            manager->visualConfig ? manager->visualConfig->GetTheme(index + 1) : nullptr;
        if (nextCrownImage && nextTheme) {
            if (const Sprite crown = ThemeSprite(nextTheme->crownSprite)) nextCrownImage->sprite = crown;
        }
        if (nextCrownText) nextCrownText->SetText(PointsText(next));
        // The share of the way between the two thresholds: with min 300, next 900 and 450 points
        // it is 150 / 600 = 0.25. A gap below 1 gives 0 instead of a division by zero, and the
        // clamp holds points outside the range at the bar's ends.
        fill = next - min < 1 ? 0 : std::clamp(static_cast<float>(points - min) / (next - min), 0.0f, 1.0f);
        if (progressBarText) progressBarText->SetText(fmt::format("Upgrade in {0}", manager->GetLpToNextLeague()));
    }
    if (progressBarFillImage) progressBarFillImage->SetValueSilently(fill);
    // The avatar rides at the end of the fill.
    if (avatarContainerRectTransform && progressBarFillImage) {
        // The width is read from the bar itself: at 640 units and a fill of 0.25 the avatar's x is
        // 160.
        ui::RectTransform& barRect = ui::RectOf(progressBarFillImage->node);
        const float width = barRect.Size().x;
        ui::RectOf(avatarContainerRectTransform).SetAnchoredX(width * fill);
    }
}

// Loops until StopCountdown ends it, looking the manager up anew on each pass. While the time is
// unknown it shows nothing and tries again after a second.
Routine LeagueTournamentViewInfoPopup::SeasonCountdown() {
    while (true) {
        const Ref<LeagueManager> manager = LeagueManager::Instance();
        TimeSpan remaining;
        const bool known = manager && manager->TryGetSeasonRemaining(remaining);
        if (seasonTimeText) seasonTimeText->SetText(known ? TimeDisplayFormatter::FormatRemaining(remaining) : "");
        if (!known) {
            co_await Seconds(1);
        } else if (remaining.TotalDays() >= 1) {
            // A pause can run over a boundary: with 1 day and 20 seconds left, the next update
            // comes at 23 hours, 59 minutes and 20 seconds, and the shorter pause applies from
            // there.
            co_await Seconds(60);
        } else if (remaining.TotalHours() >= 1) {
            co_await Seconds(30);
        } else {
            co_await Seconds(1);
        }
    }
}

// Open also calls this before the first countdown exists, when the handle is still the default
// one.
void LeagueTournamentViewInfoPopup::StopCountdown() {
    _countdown.Stop();
    _countdown = {};
}

}  // namespace vintral
