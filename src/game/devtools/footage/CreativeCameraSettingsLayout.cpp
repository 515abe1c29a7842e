/*
 * Builds the camera panel: eight labelled sliders in a two-column grid, then a row of two view
 * buttons and a row of three slot buttons, each kept in a field of the component. The panel keeps
 * the default height and does not scroll.
 */
#include "game/devtools/footage/CreativeCameraSettings.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<CreativeCameraSettings> CreativeCameraSettings::Build(NodeArg overlay) {
    const CreativePanel panel(overlay, "cameraSettings", "Camera");
    return AssembleOn<CreativeCameraSettings>(*panel.frame, [&](CreativeCameraSettings& self, Node&) {
        // A name's place here is its control's index in cameraControls, so a new order changes
        // which slider an index reaches.
        constexpr const char* Names[] = {"cameraX",      "cameraY",      "cameraZ",    "cameraXEuler",
                                         "cameraYEuler", "cameraZEuler", "cameraSize", "cameraFov"};
        // (960 - 40) / 2 = 460, so two columns and the gap of 40 fill a row exactly.
        constexpr float Half = (CreativeRowWidth - 40) / 2;
        const kit::Widget grid = kit::Grid(panel.rows, 2, {Half, CreativeControl::Height}, {40, 4});
        for (const char* name : Names) self.cameraControls.push_back(CreativeControl::Build(grid, name, Half));

        const kit::Widget views = kit::Row(panel.rows, 20);
        self.orthoBtn = CreativeButton(views, "orthoBtn", "Orthographic", kit::Frame, 470);
        self.perspectiveBtn = CreativeButton(views, "perspectiveBtn", "Perspective", kit::Frame, 470);
        const kit::Widget slots = kit::Row(panel.rows, 20);
        self.resetBtn = CreativeButton(slots, "resetBtn", "Reset", kit::Danger);
        self.saveBtn = CreativeButton(slots, "saveBtn", "Save", kit::Go);
        self.loadBtn = CreativeButton(slots, "loadBtn", "Load", kit::Go);
    });
}

}  // namespace vintral
