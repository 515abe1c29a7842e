/*
 * Finds components of several classes in one walk of the scene and keeps the result while a Census
 * stands. Collect gathers the components with a bit for each kind they match, and KindsOf
 * remembers those bits per class. The constructor fills the shared list, TakenBit and Taken answer
 * from it, and the destructor empties it, so the raw pointers last no longer than the census.
 */
#include "playtest/Census.h"

#include <cassert>
#include <functional>
#include <unordered_map>

using namespace engine;

namespace playtest {
namespace census {
namespace {

using Pair = std::pair<const std::type_info*, const Kind*>;

struct PairHash {
    size_t operator()(const Pair& pair) const {
        return std::hash<const void*>()(pair.first) * 31 + std::hash<const void*>()(pair.second);
    }
};

/// The bits of the kinds that a component of this class is one of: they depend on the classes alone.
unsigned KindsOf(Component& component, std::span<const Kind> kinds) {
    // Kept for the whole run and keyed by the address of the list of kinds, so a list must stay
    // unchanged at its address, as a static array does.
    static std::unordered_map<Pair, unsigned, PairHash> answers;
    const auto [answer, isNew] = answers.try_emplace(Pair(&typeid(component), kinds.data()), 0u);
    if (isNew) {
        for (size_t index = 0; index < kinds.size(); ++index) {
            // Matching kinds 0 and 2 gives 1 + 4 = 5. A class that matches none keeps 0, so its
            // failed casts are not repeated either.
            if (kinds[index].cast(component)) answer->second |= 1u << index;
        }
    }
    return answer->second;
}

std::span<const Kind> standingKinds;
std::vector<std::pair<unsigned, Component*>> standing;
bool isStanding = false;

}  // namespace

void Collect(const Node& top, std::span<const Kind> kinds, std::vector<std::pair<unsigned, Component*>>& found) {
    for (Component* component : top.Components()) {
        if (const unsigned bits = KindsOf(*component, kinds)) found.emplace_back(bits, component);
    }
    for (const Node* child : top.Children()) {
        if (child->ActiveSelf()) Collect(*child, kinds, found);
    }
}

unsigned TakenBit(const std::type_info& kind) {
    // 0 sends the caller to a walk of its own, as it does for a kind that the census did not take.
    if (!isStanding) return 0;
    for (size_t index = 0; index < standingKinds.size(); ++index) {
        if (*standingKinds[index].type == kind) return 1u << index;
    }
    return 0;
}

const std::vector<std::pair<unsigned, Component*>>& Taken() {
    return standing;
}

}  // namespace census

Census::Census(std::span<const census::Kind> kinds) {
    // One census at a time, since the state is shared, and one bit of an unsigned for each kind.
    assert(!census::isStanding && kinds.size() <= 32);
    census::standingKinds = kinds;
    census::standing.clear();
    census::Collect(Scenes::World(), kinds, census::standing);
    census::isStanding = true;
}

Census::~Census() {
    census::isStanding = false;
    census::standing.clear();
}

}  // namespace playtest
