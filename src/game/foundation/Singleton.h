#pragma once

#include "game/Game.h"

namespace vintral {

/// The part of Singleton that does not depend on the manager's class.
class SingletonBase : public Component {
public:
    /// Keep the manager's node across scene loads. Set it while the node is assembled.
    bool DontDestroyLoad = false;

    void setDontDestroyOnLoad();
    bool IsSingletonLogsEnabled() const { return _isSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool enabled) { _isSingletonLogsEnabled = enabled; }

protected:
    /// Every manager of one class enrols here, so that looking for an absent one never searches the scene.
    struct Registry {
        Ref<SingletonBase> instance;
        std::vector<Ref<SingletonBase>> candidates;

        void LookUp();
    };

    explicit SingletonBase(Registry& registry);

    /// Registers the manager, or destroys the whole node of a second copy. A manager that overrides this without
    /// calling it is registered by the first call of Instance.
    void OnCreate() override;
    /// At the end of OnCreate, and not on a second copy.
    virtual void OnAwakeEvent() {}

private:
    Registry& _registry;
    bool _isSingletonLogsEnabled = false;
};

/// The base of a manager of which there is one: `class SlotManager final : public Singleton<SlotManager>`.
template <class T>
class Singleton : public SingletonBase {
public:
    /// The registered manager, else the first one on an active node. False when there is neither.
    static Ref<T> Instance() {
        if (!s_registry.instance) s_registry.LookUp();
        return {static_cast<T*>(s_registry.instance.Get()), s_registry.instance.Life()};
    }

    /// Does not look for one.
    static bool IsInstanceNull() { return !s_registry.instance; }

protected:
    Singleton() : SingletonBase(s_registry) {}

private:
    static inline Registry s_registry;
};

}  // namespace vintral
