#pragma once

#include "game/menus/targets/TargetRegistryManager.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class TargetTextEffectComponent;

/// Offers its node as a place for flying goods to land, for as long as it is enabled.
class TargetRegistryComponentBase : public Component {
public:
    virtual std::string Key() const = 0;
    Ref<ui::RectTransform> Target() const { return target; }
    /// The counter that the goods count up, if there is one.
    Ref<TargetTextEffectComponent> TextEffect() const { return textEffectComponent; }
    bool IsDefault() const { return isDefault; }

    /// Its own node's, unless set.
    Ref<ui::RectTransform> target;
    Ref<TargetTextEffectComponent> textEffectComponent;
    TargetRegistryEnvironmentType environment;
    /// Takes every good that has no target of its own in this environment.
    bool isDefault = false;

protected:
    explicit TargetRegistryComponentBase(TargetRegistryEnvironmentType environment);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Register();
    void Unregister();

    bool _started = false;
};

class TargetRegistryGoodTypeComponent final : public TargetRegistryComponentBase {
public:
    TargetRegistryGoodTypeComponent(TargetRegistryEnvironmentType environment, GoodType goodType)
        : TargetRegistryComponentBase(environment), goodType(goodType) {}
    std::string Key() const override { return TargetRegistryManager::KeyOf(goodType); }

    GoodType goodType;
};

class TargetRegistryStringComponent final : public TargetRegistryComponentBase {
public:
    TargetRegistryStringComponent(TargetRegistryEnvironmentType environment, std::string key)
        : TargetRegistryComponentBase(environment), key(std::move(key)) {}
    std::string Key() const override { return key; }

    std::string key;
};

/// For layouts: makes `place` the target of the goods from `first` to `last`, which count `counter` up when it is set.
void AddGoodTargets(NodeArg place, TargetRegistryEnvironmentType environment, GoodType first, GoodType last,
                    Ref<ui::Text> counter = {});
void AddDefaultTarget(NodeArg place, TargetRegistryEnvironmentType environment);

}  // namespace vintral
