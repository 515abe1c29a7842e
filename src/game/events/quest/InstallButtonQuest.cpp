#include "game/events/quest/InstallButtonQuest.h"

#include "game/events/quest/ButtonQuestManager.h"

namespace vintral {

void InstallButtonQuest(Node& root) {
    // Its window and its multiplier are worked out once a run.
    if (ButtonQuestManager::IsInstanceNull()) root.AddChild("ButtonQuestManager").Add<ButtonQuestManager>();
}

}  // namespace vintral
