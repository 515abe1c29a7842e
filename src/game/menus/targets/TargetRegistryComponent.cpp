/*
 * Keeps a node's entry in the TargetRegistryManager in step with the node being enabled, and gives
 * layouts two helpers that attach such entries. The first registration waits for OnStart; after
 * that, enabling and disabling add and remove the entry.
 */
#include "game/menus/targets/TargetRegistryComponent.h"

#include "engine/ui/RectTransform.h"
#include "game/menus/targets/TargetTextEffectComponent.h"

namespace vintral {

TargetRegistryComponentBase::TargetRegistryComponentBase(TargetRegistryEnvironmentType environment)
    : target(ui::RectOf(node)), textEffectComponent(node.Get<TargetTextEffectComponent>()), environment(environment) {}

void TargetRegistryComponentBase::OnStart() {
    _started = true;
    Register();
}

void TargetRegistryComponentBase::OnEnable() {
    // Before OnStart the fields may still change: AddDefaultTarget sets `isDefault` only after the
    // component has been added.
    if (_started) Register();
}

void TargetRegistryComponentBase::OnDisable() {
    if (_started) Unregister();
}

void TargetRegistryComponentBase::Register() {
    const auto manager = TargetRegistryManager::Instance();
    if (!manager) return;
    // Unregister makes the same choice, so `isDefault` and the key must not change while
    // registered, or the old entry stays behind.
    isDefault ? manager->RegisterDefault(this, environment) : manager->Register(this, Key(), environment);
}

void TargetRegistryComponentBase::Unregister() {
    const auto manager = TargetRegistryManager::Instance();
    if (!manager) return;
    isDefault ? manager->UnRegisterDefault(environment) : manager->UnRegister(Key(), environment);
}

void AddGoodTargets(NodeArg place, TargetRegistryEnvironmentType environment, GoodType first, GoodType last,
                    Ref<ui::Text> counter) {
    // Comes before the loop because each target looks up its text effect in its constructor.
    if (counter) place.node.GetOrAdd<TargetTextEffectComponent>().targetText = counter;
    // Both ends are included, and `first` above `last` adds nothing.
    for (int good = static_cast<int>(first); good <= static_cast<int>(last); ++good) {
        place.node.Add<TargetRegistryGoodTypeComponent>(environment, static_cast<GoodType>(good));
    }
}

void AddDefaultTarget(NodeArg place, TargetRegistryEnvironmentType environment) {
    place.node.Add<TargetRegistryStringComponent>(environment, "").isDefault = true;
}

}  // namespace vintral
