/*
 * Builds, rearranges and searches a tree of nodes in which each parent holds raw pointers to its
 * children and deletes them in its destructor. Links run both ways, so a change of parent updates
 * the child lists and the node's own parent pointer together, and marks the cached world matrix
 * stale. Changes of activity and destruction are handed to LifeCycle.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Lists.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

int liveCount = 0;

}  // namespace

Node::Attaching* Node::Attaching::current = nullptr;

// Scopes nest, since a component's constructor may itself add components: the previous scope is
// kept in `outer` and put back at the end. A live reserved lifetime, as a subtree copy passes, is
// used as it is; otherwise a new one begins.
Node::Attaching::Attaching(Node& node, Lifetime reserved)
    : node(node), reserved(reserved.IsAlive() ? reserved : Lifetime::Begin()), outer(std::exchange(current, this)) {}

Node::Attaching::~Attaching() {
    current = outer;
}

Node::Node(std::string name, Node* parent) : name(std::move(name)), _parent(parent) {
    ++liveCount;
    if (!parent) return;
    parent->_children.push_back(this);
    _active = parent->_active;
}

Node::~Node() {
    // The list is emptied before the first delete, so a destructor that looks at this node meets
    // no half-deleted children.
    for (const Node* child : std::exchange(_children, {})) delete child;
    while (!_components.empty()) delete TakeAt(_components, Count(_components) - 1);
    --liveCount;
}

int Node::LiveCount() {
    return liveCount;
}

Node& Node::Create(std::string name) {
    return Scenes::Root().AddChild(std::move(name));
}

Node& Node::AddChild(std::string childName, Vec3 localPosition) {
    Node& child = *new Node(std::move(childName), this);
    child._position = localPosition;
    return child;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPose) {
    Node& target = parent ? *parent : Scenes::Root();
    if (_destroyed || &target == _parent) return;
    if (target.IsInside(*this)) throw std::logic_error("cannot move " + Path() + " into itself");

    // Read before the links change, since afterwards the pose would be computed through the new
    // parent.
    const Vec3 position = Position();
    const Vec3 euler = Euler();
    const Vec3 scale = WorldScale();
    Remove(_parent->_children, this);
    _parent = &target;
    target._children.push_back(this);
    MarkMoved();

    if (keepWorldPose) {
        const Vec3 before = _scale;
        // With a local scale of 1, WorldScale yields what the new ancestors contribute along this
        // node's axes, so the turn has to be set first. A former world scale of 6 under a
        // contribution of 2 gives a local scale of 3. Where the contribution is 0 there is no
        // quotient, and the old local scale stays.
        SetPosition(position).SetEuler(euler).SetLocalScale(1);
        const Vec3 inherited = WorldScale();
        const auto localScale = [&](int axis) {
            return inherited[axis] == 0 ? before[axis] : scale[axis] / inherited[axis];
        };
        SetLocalScale({localScale(0), localScale(1), localScale(2)});
    }
    for (Component* component : Snapshot(_components)) component->OnParentChanged(keepWorldPose);
    LifeCycle::RefreshActive(*this);
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Siblings may share a name: for "panel/title", a first panel without a title does not end the
    // search.
    for (Node* child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

std::string Node::Path() const {
    const std::string above = _parent ? _parent->Path() : "";
    return above.empty() ? name : above + "/" + name;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    return _parent ? IndexOf(_parent->_children, this) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::vector<Node*>& siblings = _parent->_children;
    Remove(siblings, this);
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. Values
    // out of range land at the nearest end, on which SetAsLastSibling relies.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

void Node::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) LifeCycle::RefreshActive(*this);
}

void Node::Destroy() {
    LifeCycle::Doom(*this);
}

void Node::DestroyAfter(float seconds) {
    DelayedCalls::Add(this, {}, seconds, 0, [this] { Destroy(); });
}

void Node::DestroyNow() {
    LifeCycle::DestroyNow(*this);
}

void Node::DestroyChildren() {
    for (Node* child : _children) child->Destroy();
}

void Node::KeepAcrossScenes() {
    SetParent(LifeCycle::KeptRoot());
}

void Node::Attach(Component* component) {
    _components.push_back(component);
    LifeCycle::Attached(*component);
}

Component* Node::First(Test test) const {
    const auto found = std::find_if(_components.begin(), _components.end(), test);
    return found == _components.end() ? nullptr : *found;
}

Component* Node::FirstBelow(Test test, Inactive inactive) const {
    if (Component* own = First(test)) return own;
    for (const Node* child : _children) {
        // Tests the child's own flag, not the effective one, so a search begun at an inactive node
        // still reaches its children.
        if (inactive == Inactive::Skip && !child->_activeSelf) continue;
        if (Component* found = child->FirstBelow(test, inactive)) return found;
    }
    return nullptr;
}

Component* Node::FirstAbove(Test test, Inactive inactive) const {
    for (const Node* node = this; node; node = node->_parent) {
        // Goes on instead of ending, because an inactive parent can have an active grandparent.
        if (inactive == Inactive::Skip && node != this && !node->_active) continue;
        if (Component* found = node->First(test)) return found;
    }
    return nullptr;
}

void Node::CollectBelow(Test test, Inactive inactive, std::vector<Component*>& found) const {
    std::copy_if(_components.begin(), _components.end(), std::back_inserter(found), test);
    for (const Node* child : _children) {
        if (inactive == Inactive::Include || child->_activeSelf) child->CollectBelow(test, inactive, found);
    }
}

}  // namespace engine
