// A picture for the tour, taken together with the checks that need no eye.

#include "engine/host/Capture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "game/kit/Layers.h"
#include "game/kit/Theme.h"
#include "game/landing/LandingFrames.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/home/PlayButton.h"
#include "playtest/Census.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

using namespace engine;

namespace playtest {
namespace {

/// A label lettered at the smallest size may come out a hair under it through its parents' scales.
constexpr float SmallestReadable = vintral::kit::SmallestSize - 0.05f;

bool LeavesTheScreen(const ui::Text& text) {
    if (text.node.GetInParents<ui::ScrollView>()) return false;
    return std::ranges::any_of(text.Layout().glyphs, [&](const PlacedGlyph& glyph) {
        const Vec2 middle = text.LocalRect().Center() + glyph.position;
        const auto isOutside = [&](Vec2 offset) {
            return !ui::CanvasRect().Contains(Vec2(text.node.TransformPoint({middle + offset, 0})));
        };
        return isOutside({-glyph.advance / 2, 0}) || isOutside({glyph.advance / 2, glyph.size / 2});
    });
}

std::vector<std::string> FaultsOfTheLettering() {
    std::vector<std::string> faults;
    for (const Ref<ui::Text>& text : ShownTexts()) {
        if (text->PlainText().empty()) continue;
        const std::string which = fmt::format("\"{}\" ({})", text->PlainText(), text->node.Path());
        const float size = text->Layout().fontSize * std::abs(text->node.WorldScale().y);
        if (size < SmallestReadable) faults.push_back(fmt::format("{} is only {:.1f} high", which, size));
        if (LeavesTheScreen(*text)) faults.push_back(which + " leaves the screen");
    }
    return faults;
}

/// As the player sees it: a press on Play reaches it, the landing's blocker and tutorial masks aside, which lie over
/// the home screen without covering it.
bool IsPlayUncovered(const ui::Button& play) {
    const Rect bounds = ui::VisibleBounds(play.node);
    if (bounds.Width() < 1 || bounds.Height() < 1) return false;
    const auto counts = [](const Node& node) {
        const Ref<ui::Canvas> canvas = node.Get<ui::Canvas>();
        if (!canvas || !canvas->SortsAlone()) return true;
        const vintral::kit::Layer layer = vintral::kit::LayerOf(*canvas);
        return layer != vintral::kit::Layer::Blocker && layer != vintral::kit::Layer::Tutorials;
    };
    const Ref<ui::Graphic> hit = ui::GraphicAt(bounds.Center(), counts);
    return hit && hit->node.IsInside(play.node);
}

/// While the home screen shows, it counts as in front for the landing exactly while nothing covers it, and a tutorial
/// mask's hole is over something that the player can press.
std::vector<std::string> FaultsOfTheCovers() {
    std::vector<std::string> faults;
    if (!vintral::UserInterface::IsOnMainMenu()) return faults;
    const auto menu = vintral::UserInterface::Instance()->GetMainMenu();
    const Ref<ui::Button> play = menu->GetPlayButton()->GetButton();
    const bool isUncovered = IsPlayUncovered(*play);
    if (vintral::landing::IsHomeInFront() != isUncovered) {
        const Ref<ui::Graphic> cover = ui::GraphicAt(ui::VisibleBounds(play->node).Center());
        faults.push_back(isUncovered ? "the home screen counts as covered, yet a press on Play would reach it"
                                     : fmt::format("the home screen counts as in front, yet {} covers Play",
                                                   cover ? cover->node.Path() : "something"));
    }
    for (const Ref<ui::HoleMask>& mask : FindEverywhere<ui::HoleMask>()) {
        if (!mask->IsActiveAndEnabled() || !mask->HasHole() || !mask->tapThrough) continue;
        const Vec2 middle = ui::VisibleBounds(mask->hole->node).Center();
        const Ref<Node> target = ui::PressTargetAt(middle);
        if (!target || !target->Get<ui::Control>()) {
            faults.push_back(fmt::format("the hole of {} lies over {}, which takes no press", mask->node.Path(),
                                         target ? target->Path() : "nothing"));
        }
    }
    return faults;
}

const Command photo("photo", [](Playtest& play, Args& args) {
    play.App();
    const std::string name = args.Word();
    if (play.photoFolder.empty()) {
        // Drawn as the game draws it: a still picture's finer edges need buffers of their own that only a photo has.
        MeasureFrame();
    } else {
        SaveScreenshot(play.photoFolder / (name + ".png"));
    }
    std::vector<std::string> faults = FaultsOfTheLettering();
    std::ranges::move(FaultsOfTheCovers(), std::back_inserter(faults));
    if (!faults.empty()) Fail("{}", fmt::to_string(fmt::join(faults, "\n  ")));
});

}  // namespace
}  // namespace playtest
