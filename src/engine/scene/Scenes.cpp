#include "engine/scene/Scenes.h"

#include <stdexcept>

#include "engine/core/Fault.h"
#include "engine/core/Lists.h"
#include "engine/core/Memory.h"
#include "engine/core/Static.h"
#include "engine/scene/Assemble.h"
#include "engine/scene/LifeCycle.h"

namespace engine::Scenes {
namespace {

struct Scene {
    std::string name;
    std::function<void(Node&)> build;
};

struct State {
    std::vector<Scene> scenes;
    int active = -1;
    Ref<Node> root;
    int requested = -1;
    std::unique_ptr<SceneLoad> load;
};
Static<State> state;
// Not a Static: it outlives the app, as the driver's context does.
uint64_t loadCount = 0;

void Replace(int index) {
    Root().DestroyNow();
    state->active = index;
    {
        BuildScope scope;
        Guarded([&] { state->scenes[index].build(Root()); });
    }
    // A second copy of a kept manager must be gone before anything starts.
    LifeCycle::DestroyDoomed();
    // Much has just been freed with the old scene.
    ReturnFreedMemory();
    ++loadCount;
    OnLoaded.Raise(index);
}

}  // namespace

void Register(std::string name, std::function<void(Node& root)> build) {
    state->scenes.push_back({std::move(name), std::move(build)});
}

void Load(int index) {
    LoadAsync(index)->progress = SceneLoad::Ready;
}

void Load(std::string_view name) {
    for (int index = 0; index < Count(state->scenes); ++index) {
        if (state->scenes[index].name == name) return Load(index);
    }
    throw std::out_of_range("there is no scene named " + std::string(name));
}

Ref<SceneLoad> LoadAsync(int index) {
    if (!HasIndex(state->scenes, index)) throw std::out_of_range("there is no scene " + std::to_string(index));
    state->requested = index;
    state->load = std::make_unique<SceneLoad>();
    return state->load.get();
}

uint64_t LoadCount() {
    return loadCount;
}

int ActiveIndex() {
    return state->active;
}

std::string ActiveName() {
    return state->active < 0 ? "" : state->scenes[state->active].name;
}

Node& Root() {
    if (!state->root) {
        state->root = World().AddChild("");
        state->root->SetAsFirstSibling();
    }
    return *state->root;
}

Node& World() {
    return LifeCycle::World();
}

void RunPendingLoad() {
    if (!state->load) return;
    // A scene is made by code, so there is nothing to fetch: a background load is ready after one step.
    const bool wasReady = std::exchange(state->load->progress, SceneLoad::Ready) >= SceneLoad::Ready;
    if (!wasReady || !state->load->allowActivation) return;
    state->load.reset();
    Replace(state->requested);
}

}  // namespace engine::Scenes
