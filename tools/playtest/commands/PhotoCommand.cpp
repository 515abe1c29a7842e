// A picture for the tour, taken together with the checks that need no eye.

#include "engine/host/Capture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "game/kit/Theme.h"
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

const Command photo("photo", [](Playtest& play, Args& args) {
    play.App();
    const std::string name = args.Word();
    if (play.photoFolder.empty()) {
        // Drawn as the game draws it: a still picture's finer edges need buffers of their own that only a photo has.
        MeasureFrame();
    } else {
        SaveScreenshot(play.photoFolder / (name + ".png"));
    }
    const std::vector<std::string> faults = FaultsOfTheLettering();
    if (!faults.empty()) Fail("{}", fmt::to_string(fmt::join(faults, "\n  ")));
});

}  // namespace
}  // namespace playtest
