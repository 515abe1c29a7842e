#pragma once

#include <string>

#include "engine/core/Event.h"

namespace vintral {

/// Something countable or timed that the player owns. Most currencies only hand a grant on to the feature that keeps
/// the state, and leave the other operations as they are here.
class ICurrency {
public:
    virtual ~ICurrency() = default;

    /// With the value to show.
    engine::Event<int> OnChanged;

    /// An empty `source` sends no transaction.
    virtual void Add(int amount, const std::string& source, bool notifyListeners) = 0;
    /// Counts the listeners up through the last `amount`, which has been added already.
    virtual void Tween(int /*amount*/, float /*duration*/, bool /*notifyListeners*/) {}
    /// Does not check the balance.
    virtual void Spend(int /*amount*/, const std::string& /*source*/, bool /*notifyListeners*/) {}
    /// Sends no transaction.
    virtual bool TrySpendWith(int /*amount*/, bool /*notifyListeners*/) { return true; }
    virtual void Set(int /*amount*/, bool /*notifyListeners*/) {}
    virtual int Value() const { return 0; }
    virtual std::string Id() const { return {}; }
};

}  // namespace vintral
