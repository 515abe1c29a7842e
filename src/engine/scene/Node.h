#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Whether a search also looks at nodes that are not active.
enum class Inactive { Skip, Include };

/// A named place in the scene's tree, with a transform and components. Its parent owns it.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    /// A new node at the top of the current scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name, Vec3 localPosition = {});
    /// A copy of this subtree under `parent`. Every component in it must be Copyable.
    Node& Copy(Node& parent) const;
    ~Node() override;

    // The tree.

    /// A top node's parent is its scene's root.
    Node* Parent() const { return _parent; }
    /// Null means the top of the current scene.
    void SetParent(Ref<Node> parent, bool keepWorldPose = true);
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A descendant by names, as "panel/title".
    Ref<Node> Find(std::string_view path) const;
    std::string Path() const;
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Life.

    bool ActiveSelf() const { return _activeSelf; }
    /// Active in the scene: this node and all above it.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// At the end of the step.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    void DestroyChildren();
    /// Destroy has been called on this node.
    bool IsDoomed() const { return _doomed; }
    /// Moves the node to the top, where scene loads leave it alone.
    void KeepAcrossScenes();

    // Components. `T` may be an interface. Searches include this node, in hierarchy order.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        Attaching attaching(*this);
        T* component = new T(std::forward<Args>(args)...);
        if constexpr (T::Copyable) {
            static constexpr Component::Copier copier{
                sizeof(T), [](void* memory, const Component& original) {
                    return static_cast<Component*>(new (memory) T(static_cast<const T&>(original)));
                }};
            component->Component::_copier = &copier;
        }
        Attach(component);
        return *component;
    }
    template <class T>
    Ref<T> Get() const {
        return Cast<T>(First(&Is<T>));
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? *present : Add<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FirstBelow(&Is<T>, inactive));
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FirstAbove(&Is<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> found;
        CollectBelow(&Is<T>, inactive, found);
        std::vector<Ref<T>> result;
        result.reserve(found.size());
        for (Component* component : found) result.push_back(Cast<T>(component));
        return result;
    }
    const std::vector<Component*>& Components() const { return _components; }

    // The transform. Unqualified names are in world space. Angles read back in [0, 360), exactly as set.

    Vec3 LocalPosition() const { return _position; }
    Vec3 LocalEuler() const { return _euler; }
    Quat LocalRotation() const { return FromEuler(_euler); }
    Vec3 LocalScale() const { return _scale; }
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalEuler(Vec3 degrees);
    Node& SetLocalRotation(Quat rotation) { return SetLocalEuler(ToEuler(rotation)); }
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Vec3 Euler() const;
    Quat Rotation() const;
    /// The product of the scales down to here, as seen along this node's axes.
    Vec3 WorldScale() const;
    Node& SetPosition(Vec3 position);
    Node& SetEuler(Vec3 degrees);
    Node& SetRotation(Quat rotation);
    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees);
    void LookAt(Vec3 target, Vec3 up = {0, 1, 0});

    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    const Mat4& WorldMatrix() const {
        if (_worldIsStale) UpdateWorldMatrix();
        return _world;
    }

    static int LiveCount();

private:
    friend class Component;
    friend class LifeCycle;
    friend class SubtreeCopy;

    /// Tells the component under construction which node it is on.
    struct Attaching {
        explicit Attaching(Node& node, Lifetime reserved = {});
        ~Attaching();
        Node& node;
        Lifetime reserved;
        Attaching* outer;
        static Attaching* current;
    };

    using Test = bool (*)(Component*);
    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Ref<T> Cast(Component* component) {
        return component ? Ref<T>(dynamic_cast<T*>(component), component->Life()) : Ref<T>();
    }

    Node(std::string name, Node* parent);
    void Attach(Component* component);
    Component* First(Test test) const;
    Component* FirstBelow(Test test, Inactive inactive) const;
    Component* FirstAbove(Test test, Inactive inactive) const;
    void CollectBelow(Test test, Inactive inactive, std::vector<Component*>& found) const;
    Mat3 WorldBasis() const;
    void MarkMoved();
    void UpdateWorldMatrix() const;

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<Component*> _components;
    Vec3 _position;
    Vec3 _euler;
    Vec3 _scale{1};
    Mat3 _basis{1};
    mutable Mat4 _world{1};
    mutable bool _worldIsStale = true;
    bool _activeSelf = true;
    bool _active = true;
    bool _doomed = false;
    bool _destroyed = false;
};

/// A parameter that takes a node or a component on it, by reference, pointer or Ref. A false Ref throws.
class NodeArg {
public:
    NodeArg(Node& node) : node(node), given(node) {}
    NodeArg(const Component& component) : node(component.node), given(component) {}
    template <class T>
    NodeArg(T* pointer) : NodeArg(*Ref<T>(pointer)) {}
    template <class T>
    NodeArg(const Ref<T>& ref) : NodeArg(*ref) {}

    Node& node;
    /// The object that the caller named.
    Owner given;
};

}  // namespace engine
