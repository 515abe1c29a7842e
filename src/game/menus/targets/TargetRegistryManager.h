#pragma once

#include "game/economy/goods/GoodType.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class TargetRegistryComponentBase;

enum class TargetRegistryEnvironmentType { Home, InGame, Shop, OutOfSpace, Collection };

/// Knows where flying goods land on the screen that is showing: the base screen, or a page opened over it.
class TargetRegistryManager final : public Singleton<TargetRegistryManager> {
public:
    using Environment = TargetRegistryEnvironmentType;

    Event<> OnEnvironmentChanged;

    Environment ActiveEnvironment() const;
    /// Makes it the base screen, with no page over it.
    void SetEnvironment(Environment environment);
    void PushEnvironment(Environment environment);
    void PopEnvironment();

    void Register(Ref<TargetRegistryComponentBase> component, std::string_view key, Environment environment);
    void RegisterDefault(Ref<TargetRegistryComponentBase> component, Environment environment);
    void UnRegister(std::string_view key, Environment environment);
    void UnRegisterDefault(Environment environment);

    /// The active environment's target for the key, else its default, else the base screen's for the key.
    Ref<TargetRegistryComponentBase> GetTarget(std::string_view key) const;
    Ref<TargetRegistryComponentBase> GetTarget(GoodType goodType) const { return GetTarget(KeyOf(goodType)); }
    static std::string KeyOf(GoodType goodType);

private:
    static std::string BuildKey(std::string_view key, Environment environment);
    Ref<TargetRegistryComponentBase> Find(std::string_view key, Environment environment) const;

    std::map<std::string, Ref<TargetRegistryComponentBase>> _registries;
    std::vector<Environment> _environmentStack;
};

}  // namespace vintral
