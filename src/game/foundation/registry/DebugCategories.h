#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/foundation/registry/Registry.h"

namespace vintral {

/// One feature's options in the developer menu: numbers to fill and operations to run, shown under its category.
class DebugOptionSet {
public:
    virtual ~DebugOptionSet() = default;
    /// The text that every option of the set is shown under; not always its category's key.
    virtual std::string_view CategoryText() const = 0;
};

using DebugOptionSetMaker = std::function<std::unique_ptr<DebugOptionSet>()>;

/// The developer menu's categories by key, in the order in which the menu lists and starts them. A feature adds its
/// option set from its own folder:
///
///     const bool added = DebugCategories().Add("Collection", [] { return std::make_unique<CollectionOptions>(); });
Registry<DebugOptionSetMaker>& DebugCategories();

}  // namespace vintral
