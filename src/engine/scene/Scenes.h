#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A scene on its way in. False as a Ref once the scene is up.
class SceneLoad final : public Object {
public:
    /// Progress stops here until activation is allowed.
    static constexpr float Ready = 0.9f;

    bool allowActivation = true;
    float progress = 0;
};

namespace Scenes {

/// Scenes are numbered in the order in which they are registered. `build` runs whole before any creation handler.
void Register(std::string name, std::function<void(Node& root)> build);

/// Replaces the current scene at the start of the next step.
void Load(int index);
void Load(std::string_view name);
Ref<SceneLoad> LoadAsync(int index);

/// -1 and empty before the first load.
int ActiveIndex();
std::string ActiveName();
/// Counts every load since the program started, so that what outlives an app can tell when a scene has gone.
uint64_t LoadCount();
/// Raised with the scene's index, after its creation handlers and before its start handlers.
inline Event<int> OnLoaded;

/// The parent of the current scene's top nodes.
Node& Root();
/// The parent of Root and of the root of the kept nodes.
Node& World();

/// Searches the current scene, then the kept nodes.
template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    return World().GetInChildren<T>(inactive);
}
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return World().GetAllInChildren<T>(inactive);
}

/// For OnCreate of a component of which one copy outlives every scene load: the first takes `instance` and keeps its
/// node across scenes; a later copy destroys its own node and is answered false.
template <class T>
bool KeepFirstCopy(Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        self.node.Destroy();
        return false;
    }
    instance = &self;
    self.node.KeepAcrossScenes();
    return true;
}

/// For the host: carries out a requested load.
void RunPendingLoad();

}  // namespace Scenes
}  // namespace engine
