/*
 * Enrols each manager when it is constructed and settles on one instance, either when the first is
 * created or when Instance looks for one earlier.
 */
#include "game/foundation/Singleton.h"

#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace vintral {

SingletonBase::SingletonBase(Registry& registry) : _registry(registry) {
    // Entries of managers that are gone are dropped here, so the list does not grow as managers
    // come and go.
    std::erase_if(registry.candidates, [](const Ref<SingletonBase>& candidate) { return !candidate; });
    registry.candidates.emplace_back(this);
}

// Enrolment order decides among active candidates. When none is active, the instance stays empty
// and the next call of Instance looks again.
void SingletonBase::Registry::LookUp() {
    for (const Ref<SingletonBase>& candidate : candidates) {
        if (!candidate || !candidate->node.IsActive()) continue;
        instance = candidate;
        const SingletonBase& found = *candidate;
        if (found.IsSingletonLogsEnabled()) {
            Log::Info("[Singleton] Found instance of '{}': {}", boost::core::demangle(typeid(found).name()),
                      found.node.name);
        }
        return;
    }
}

void SingletonBase::OnCreate() {
    if (!_registry.instance) {
        // The instance may already be this manager, found by LookUp before its OnCreate ran. That
        // is no second copy, so it goes on to the steps below.
        _registry.instance = this;
    } else if (_registry.instance.Get() != this) {
        node.Destroy();
        return;
    }
    if (DontDestroyLoad) setDontDestroyOnLoad();
    OnAwakeEvent();
}

void SingletonBase::setDontDestroyOnLoad() {
    DontDestroyLoad = true;
    node.KeepAcrossScenes();
}

}  // namespace vintral
