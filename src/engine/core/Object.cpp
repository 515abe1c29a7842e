#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Ref.h"
#include "engine/core/Static.h"

namespace engine {
namespace {

/// A slot's generation moves on when its object ends, which turns every copy of the Lifetime false.
struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> unused;
};

Slots& TheSlots() {
    // Never freed: objects with static storage end after everything else.
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

uint32_t* Lifetime::s_generations = nullptr;

Lifetime Lifetime::Begin() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        s_generations = slots.generations.data();
    }
    Lifetime lifetime;
    lifetime._slot = slots.unused.back();
    lifetime._generation = slots.generations[lifetime._slot];
    slots.unused.pop_back();
    return lifetime;
}

void Lifetime::End() const {
    if (!IsAlive()) return;
    ++s_generations[_slot];
    TheSlots().unused.push_back(_slot);
}

Object& AppOwner() {
    static Static<Object> owner;
    return *owner;
}

void (*detail::redirectCopiedRef)(void*&, Lifetime&) = nullptr;

void detail::ThrowDeadReference(const char* where) {
    std::string_view type = where;
    if (const size_t start = type.find("T = "); start != std::string_view::npos) {
        type = type.substr(start + 4, type.size() - start - 5);
    }
    throw std::logic_error(fmt::format("use of a missing or destroyed {}", type));
}

}  // namespace engine
