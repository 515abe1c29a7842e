#include "game/foundation/registry/GameSceneInstallers.h"

namespace vintral {

Registry<SceneInstall>& GameSceneInstallers() {
    // Configuration and sound first: the others read them as they are made.
    static Registry<SceneInstall> installers{
        "The game scene",
        {"Configuration", "Sound",      "Popups",  "Effects",  "Economy", "Startup", "Board",    "Rendering",
         "Levels",        "Collection", "Menus",   "Boosters", "Ads",     "Offers",  "Pass",     "Events",
         "Daily",         "Races",      "Profile", "Social",   "League",  "Teams",   "Devtools", "Footage"}};
    return installers;
}

Registry<SceneInstall>& LaterScenes() {
    static Registry<SceneInstall> scenes{"The scenes", {"DailyPuzzleScene"}};
    return scenes;
}

}  // namespace vintral
