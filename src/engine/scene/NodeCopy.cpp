/*
 * Duplicates a node with its descendants and components, so that references between parts of the
 * subtree lead to the copies while references to the outside stay as they are. Make checks the
 * subtree, PlaceNode creates the nodes and reserves raw memory for the components, and
 * ConstructComponents then runs their copy constructors in that memory. The passes share a table
 * keyed by the id of the original's lifetime, which must be complete before the first component is
 * constructed.
 */
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/Assemble.h"

namespace engine {

/// Copies a subtree in two passes. The first gives every part its place and lifetime, so that in the second each Ref
/// can be pointed at its counterpart as it is copied, whether or not that has been constructed yet.
class SubtreeCopy {
public:
    static Node& Make(const Node& original, Node& parent) {
        // Checks the whole subtree before anything is created, so that this throw leaves no
        // partial copy behind.
        RequireCopyable(original);
        BuildScope scope;
        SubtreeCopy copy;
        Node& root = copy.PlaceNode(original, parent);
        copy.ConstructComponents();
        // Only the top of the copy can have a new parent; the nodes below it keep their places
        // relative to each other.
        if (original.Parent() != &parent) {
            for (Component* component : root._components) component->OnParentChanged(false);
        }
        return root;
    }

private:
    struct Counterpart {
        const char* original;
        char* copy;
        Lifetime lifetime;
    };

    static void RequireCopyable(const Node& node) {
        for (const Component* component : node._components) {
            if (!component->_copier) throw std::logic_error("a component on " + node.Path() + " is not Copyable");
        }
        for (const Node* child : node._children) RequireCopyable(*child);
    }

    static void Redirect(void*& target, Lifetime& lifetime) {
        const auto found = s_current->_counterparts.find(lifetime.Id());
        if (found == s_current->_counterparts.end()) return;
        const Counterpart& counterpart = found->second;
        // A Ref may point at a base class part inside the object, so the offset from its start is
        // carried over: with the original at 1000 and the copy at 5000, a target of 1016 becomes
        // 5016.
        target = counterpart.copy + (static_cast<const char*>(target) - counterpart.original);
        lifetime = counterpart.lifetime;
    }

    void Pair(const Object& original, void* copy, Lifetime lifetime) {
        // The cast to void yields the start of the complete object, wherever its Object part lies.
        // Redirect measures its offsets from there.
        const auto* start = static_cast<const char*>(dynamic_cast<const void*>(&original));
        _counterparts[original.Life().Id()] = {start, static_cast<char*>(copy), lifetime};
    }

    Node& PlaceNode(const Node& original, Node& parent) {
        const std::vector<Node*> children = original._children;  // the copy may be going into the original
        Node& copy = parent.AddChild(original.name, original._position);
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.SetLocalEuler(original._euler).SetLocalScale(original._scale).SetActive(original._activeSelf);
        Pair(original, &copy, copy.Life());
        for (const Component* component : original._components) {
            Pair(*component, ::operator new(component->_copier->size), Lifetime::Begin());
            _components.emplace_back(component, &copy);
        }
        for (const Node* child : children) PlaceNode(*child, copy);
        return copy;
    }

    void ConstructComponents() {
        s_current = this;
        detail::redirectCopiedRef = &Redirect;
        for (const auto& [original, node] : _components) {
            const Counterpart& place = _counterparts.at(original->Life().Id());
            // Gives the component the lifetime that was reserved for it, the same one that
            // Redirect has already written into Refs copied earlier.
            const Node::Attaching attaching(*node, place.lifetime);
            node->Attach(original->_copier->construct(place.copy, *original));
        }
        detail::redirectCopiedRef = nullptr;
        s_current = nullptr;
    }

    static inline SubtreeCopy* s_current = nullptr;
    std::unordered_map<uint64_t, Counterpart> _counterparts;
    std::vector<std::pair<const Component*, Node*>> _components;
};

Node& Node::Copy(Node& parent) const {
    return SubtreeCopy::Make(*this, parent);
}

}  // namespace engine
