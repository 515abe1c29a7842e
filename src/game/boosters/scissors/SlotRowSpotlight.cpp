/*
 * Paints the shade as four stacked bands that leave the row of slots clear. The clear part is
 * measured from the slots' positions at each paint, so it follows slots that are added or moved.
 */
#include "game/boosters/scissors/SlotRowSpotlight.h"

#include "engine/render/Camera.h"
#include "engine/render/paint/Painter.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/kit/Theme.h"

namespace vintral {
namespace {

/// The player chooses a slot by what the fabrics hold, so their colours must still be told apart.
constexpr Color Shade = kit::Dimming.WithAlpha(SlotRowSpotlight::Darkness);
// The same colour at alpha 0, so the soft edges change in opacity only.
constexpr Color NoShade = Shade.WithAlpha(0);
constexpr float BeyondTheScreen = 40;
constexpr float RoomAbove = 0.5f;
/// For the bars under the slots.
constexpr float RoomBelow = 1.05f;
constexpr float Softness = 0.4f;

}  // namespace

Ref<SlotRowSpotlight> SlotRowSpotlight::Build(Node& parent) {
    return Assemble<SlotRowSpotlight>(parent, "SlotRowSpotlight", [](SlotRowSpotlight& self, Node& root) {
        self.onTop = true;
        self.faceCamera = true;
        self.sortingOrder = 50;
        self.SetAlpha(0);
        root.SetActive(false);
    });
}

void SlotRowSpotlight::Paint(Painter& painter) {
    const Vec3 up = Camera::Main()->node.Up();
    // The limits start at the opposite ends, so the first slot replaces both.
    float lowest = BeyondTheScreen;
    float highest = -BeyondTheScreen;
    for (const Ref<Slot>& slot : SlotManager::Instance()->GetSlots()) {
        // Measured along the camera's up direction, as the shape faces the camera. A single slot
        // at height 2 leaves 0.95 to 2.5 clear, with full shade below 0.55 and above 2.9.
        const float height = glm::dot(slot->GetTargetPosition() - node.Position(), up);
        lowest = std::min(lowest, height - RoomBelow);
        highest = std::max(highest, height + RoomAbove);
    }

    const auto band = [&](float bottom, float top, Color bottomColor, Color topColor) {
        painter.DrawShape({{-BeyondTheScreen, bottom}, {BeyondTheScreen, top}}, {.fill = bottomColor, .top = topColor},
                          color);
    };
    // Neighbouring bands share their edges; an overlap would darken the strip twice.
    band(highest + Softness, BeyondTheScreen, Shade, Shade);
    band(highest, highest + Softness, NoShade, Shade);
    band(lowest - Softness, lowest, Shade, NoShade);
    band(-BeyondTheScreen, lowest - Softness, Shade, Shade);
}

}  // namespace vintral
