#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/foundation/debug/DebugOptions.h"
#include "game/foundation/registry/Registry.h"

namespace vintral {

/// One feature's options in the developer menu: numbers to fill and operations to run, shown in the debug console
/// under its category. A set lists them in DeclareOptions:
///
///     void DeclareOptions(DebugOptions& options) override {
///         options.Number("LifeInputValue", _lives).Button("AddLife", [this] { AddLife(); });
///     }
class DebugOptionSet : public DebugContainer {
public:
    /// The text that every option of the set is shown under; not always its category's key.
    virtual std::string_view CategoryText() const = 0;
    std::string DefaultCategory() const final { return std::string(CategoryText()); }
};

using DebugOptionSetMaker = std::function<std::unique_ptr<DebugOptionSet>()>;

/// The developer menu's categories by key, in the order in which the menu lists and starts them. A feature adds its
/// option set from its own folder:
///
///     const bool added = DebugCategories().Add("Collection", [] { return std::make_unique<CollectionOptions>(); });
Registry<DebugOptionSetMaker>& DebugCategories();

}  // namespace vintral
