#pragma once

#include <span>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

/// The playtest looks for the same classes all over the scene at every step of a wait. A cast that fails compares the
/// names of the classes up the tree, so these searches keep each class's answers, and find just what the node's own do.
namespace playtest {
namespace census {

using Cast = bool (*)(engine::Component&);

struct Kind {
    const std::type_info* type;
    Cast cast;
};

template <class T>
constexpr Kind KindOf() {
    return {&typeid(T), [](engine::Component& any) { return dynamic_cast<T*>(&any) != nullptr; }};
}

/// Each component at `top` and on the active nodes under it, in the order of the tree, that is of any of the kinds,
/// with the bits of those kinds.
void Collect(const engine::Node& top, std::span<const Kind> kinds,
             std::vector<std::pair<unsigned, engine::Component*>>& found);

/// The census taken last of the world that still stands, if it took this kind: the bit of the kind, else 0.
unsigned TakenBit(const std::type_info& kind);
const std::vector<std::pair<unsigned, engine::Component*>>& Taken();

}  // namespace census

template <class T>
std::vector<engine::Ref<T>> AsRefs(const std::vector<std::pair<unsigned, engine::Component*>>& found, unsigned bits) {
    std::vector<engine::Ref<T>> all;
    for (const auto& [kinds, component] : found) {
        if (kinds & bits) all.emplace_back(dynamic_cast<T*>(component), component->Life());
    }
    return all;
}

/// As `top.GetAllInChildren<T>()`: on `top` and the active nodes under it, in the order of the tree.
template <class T>
std::vector<engine::Ref<T>> AllBelow(const engine::Node& top) {
    static constexpr census::Kind Kinds[] = {census::KindOf<T>()};
    std::vector<std::pair<unsigned, engine::Component*>> found;
    census::Collect(top, Kinds, found);
    return AsRefs<T>(found, 1);
}

/// As `Scenes::FindAll<T>()`; from the standing census when it took the class.
template <class T>
std::vector<engine::Ref<T>> FindEverywhere() {
    if (const unsigned bit = census::TakenBit(typeid(T))) return AsRefs<T>(census::Taken(), bit);
    return AllBelow<T>(engine::Scenes::World());
}

/// One walk of the world for several classes at once, which answers FindEverywhere for them while it stands. Nothing
/// may step the game meanwhile.
class Census {
public:
    template <class... T>
    static Census Of() {
        static constexpr census::Kind Kinds[] = {census::KindOf<T>()...};
        return Census(Kinds);
    }
    Census(const Census&) = delete;
    Census(Census&& other) = delete;
    ~Census();

private:
    explicit Census(std::span<const census::Kind> kinds);
};

}  // namespace playtest
