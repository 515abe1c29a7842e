/*
 * Maps a good's key and an environment to the component where that good lands. Components register
 * under a combined string key, and GetTarget looks them up through the stack of environments. The
 * bottom of the stack is the base screen and the top is the active one. Changes to the stack leave
 * the registrations alone.
 */
#include "game/menus/targets/TargetRegistryManager.h"

#include "engine/core/EnumNames.h"

namespace vintral {
namespace {

constexpr std::string_view DefaultKey = "Default";

}  // namespace

TargetRegistryEnvironmentType TargetRegistryManager::ActiveEnvironment() const {
    // An empty stack counts as Home, so lookups work before SetEnvironment is called.
    return _environmentStack.empty() ? Environment::Home : _environmentStack.back();
}

void TargetRegistryManager::SetEnvironment(Environment environment) {
    _environmentStack = {environment};
    OnEnvironmentChanged.Raise();
}

void TargetRegistryManager::PushEnvironment(Environment environment) {
    // Pushing the active environment again adds no entry and raises no event.
    if (environment == ActiveEnvironment()) return;
    _environmentStack.push_back(environment);
    OnEnvironmentChanged.Raise();
}

void TargetRegistryManager::PopEnvironment() {
    // The base entry stays: {InGame, Shop} becomes {InGame}, and a further pop does nothing.
    if (_environmentStack.size() < 2) return;
    _environmentStack.pop_back();
    OnEnvironmentChanged.Raise();
}

void TargetRegistryManager::Register(Ref<TargetRegistryComponentBase> component, std::string_view key,
                                     Environment environment) {
    // A later registration under the same key and environment replaces the earlier one.
    _registries[BuildKey(key, environment)] = component;
}

void TargetRegistryManager::RegisterDefault(Ref<TargetRegistryComponentBase> component, Environment environment) {
    Register(component, DefaultKey, environment);
}

void TargetRegistryManager::UnRegister(std::string_view key, Environment environment) {
    _registries.erase(BuildKey(key, environment));
}

void TargetRegistryManager::UnRegisterDefault(Environment environment) {
    UnRegister(DefaultKey, environment);
}

Ref<TargetRegistryComponentBase> TargetRegistryManager::GetTarget(std::string_view key) const {
    if (const auto own = Find(key, ActiveEnvironment())) return own;
    if (const auto fallback = Find(DefaultKey, ActiveEnvironment())) return fallback;
    // With InGame below Shop, the order is the key in Shop, the default in Shop, then the key in
    // InGame. The base screen's default is not tried, nor are environments between the two. With
    // fewer than two entries there is no other screen to ask.
    return _environmentStack.size() < 2 ? nullptr : Find(key, _environmentStack.front());
}

Ref<TargetRegistryComponentBase> TargetRegistryManager::Find(std::string_view key, Environment environment) const {
    const auto found = _registries.find(BuildKey(key, environment));
    return found == _registries.end() ? nullptr : found->second;
}

std::string TargetRegistryManager::KeyOf(GoodType goodType) {
    return "GoodType_" + EnumName(goodType);
}

std::string TargetRegistryManager::BuildKey(std::string_view key, Environment environment) {
    return fmt::format("{0}_{1}", EnumName(environment), key);
}

}  // namespace vintral
