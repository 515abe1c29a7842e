#pragma once

#include "game/Game.h"

namespace engine::ui {
class Canvas;
}

namespace vintral::kit {

/// The canvases of the game scene, from the back to the front.
enum class Layer {
    Backdrop,    ///< behind the 3D board
    Hud,         ///< in a level: the top bar and the boosters
    HudEffects,  ///< over the HUD: a booster's prompt, level intros
    Menu,        ///< home: Play, the button columns, the profile button
    Pages,       ///< what the tabs open: shop, settings, collections
    TabBar,
    Blocker,       ///< locks everything below it while the landing sequence runs
    LevelLoading,  ///< the cover between the home screen and a level
    Screens,       ///< features' own; one that opens the black screen belongs in Popups
    BlackScreen,   ///< the one that popups share
    Popups,
    OverPopups,  ///< the coin bar over a dim, and the shop when a popup opens it
    Rewards,     ///< reward, pack and info screens
    Notices,     ///< the waiting circle, a purchase's result, the update prompt
    Tutorials,
    FlyIns,
    Toasts,
    Adverts,
    Loading,
    Console,  ///< the debug console, in front of everything
};

/// The layer that a canvas is drawn with: a layer's own, or the one that a node was lifted to.
Layer LayerOf(const ui::Canvas& canvas);

/// Something in front of the layer takes the taps over the screen: a tab's page, a feature's screen, a popup or its
/// black screen, a reward, pack or rules screen, a notice, an advert, the loading cover or the console. The tab bar,
/// the landing's blocker and tutorial masks, fly-ins and toasts stand in front of a screen without covering it, and so
/// do the nodes that are `isAside`, as a popup on its way out.
bool IsCovered(Layer layer, const std::function<bool(const Node&)>& isAside = nullptr);

/// The layer's full-screen node in the current scene, made on first use. Later children are in front.
Node& LayerRoot(Layer layer);

/// Puts a node and its children on that layer wherever it is in the tree, in front of the layer's own children.
/// Outside any canvas, as under a manager that outlives scenes, the node also covers the screen.
Node& LiftTo(Layer layer, NodeArg target);
/// Undoes LiftTo for a node inside a canvas.
void Lower(NodeArg target);

}  // namespace vintral::kit
