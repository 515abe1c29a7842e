/*
 * Builds a hidden rules panel once, then opens and closes it on demand. Build puts the title, the
 * rule rows and the tap prompt into `animators` in that order, and Open hands the list to the
 * pop-in sequence with the race's landing feel. Hide, reached through the tap area, ends that
 * sequence and closes the panel.
 */
#include "game/races/common/RaceInfoPanel.h"

#include "engine/ui/Button.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"

namespace vintral {
namespace {

constexpr Vec2 RowSize{960, 300};
constexpr float RowGap = 380;

}  // namespace

Ref<RaceInfoPanel> RaceInfoPanel::Build(Node& parent, std::string title, const std::vector<Rule>& rules, Feel feel) {
    const kit::Widget screen = kit::Group(parent, "RaceInfoPanel").Hidden();
    screen->Add<kit::OverlayMark>("closeButton");
    return AssembleOn<RaceInfoPanel>(screen, [&](RaceInfoPanel& self, Node& root) {
        const auto popsIn = [&](const kit::Widget& part) { self.animators.push_back({.Transform = part}); };
        kit::Backdrop(root);
        popsIn(kit::ScreenTitle(root, title));
        // Centres the rows: three rules start at 380 * 2 / 2 = 380 and so stand at 380, 0 and
        // -380.
        float y = RowGap * static_cast<float>(rules.size() - 1) / 2;
        for (const Rule& rule : rules) {
            const kit::Widget row = kit::Felt(root, RowSize, rule.color).At(0, y);
            kit::Disc(row, 220).At(ui::Left, {160, 0});
            kit::Icon(row, rule.picture, 170).At(ui::Left, {160, 0});
            kit::Label(row, rule.words).Size({610, 220}).At(135, 0);
            popsIn(row);
            y -= RowGap;
        }
        popsIn(kit::TapPrompt(root));
        self.closeButton = kit::TapArea(root, "closeButton");
        // A tap anywhere closes it with the race's own feel, and no click of its own.
        self.closeButton->silent = true;
        self._feel = std::move(feel);
    });
}

void RaceInfoPanel::Open(Action onHide) {
    OnHide = std::move(onHide);
    node.SetActive(true);
    if (closeButton) {
        // The panel can open many times, and without this each opening would add one more Hide to
        // the same tap.
        closeButton->onClick.Clear();
        closeButton->onClick.Subscribe(this, &RaceInfoPanel::Hide);
    }
    _entrance.Kill();
    _entrance = kit::InfoPanelAnimator::PopIn(this, animators, _feel.partLanded);
}

void RaceInfoPanel::Hide() {
    _entrance.Kill();
    // The member is emptied before the callback runs, so a further Hide without a new Open does
    // not call it again.
    if (OnHide) std::exchange(OnHide, {})();
    node.SetActive(false);
    if (_feel.hidden) _feel.hidden();
}

}  // namespace vintral
