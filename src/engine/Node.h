#pragma once

#include "engine/Geometry.h"
#include "engine/Lifetime.h"
#include "engine/OrderedMap.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class World;

/// A value that only chooses a look, such as a card's rarity; a view reads `node.traits.<name>`.
using Trait = std::variant<bool, double, std::string>;
/// A node's traits by name. Their lists come from kept blocks, as the nodes do: a reload frees
/// hundreds of them and makes as many again.
using TraitMap = OrderedMap<std::string, Trait, RecycledAllocator<std::pair<std::string, Trait>>>;

/// How a node differs from the place and look that its view gives it.
struct Pose {
    Vec2 offset;
    float scale = 1;
    float rotation = 0;
    float alpha = 1;
    std::optional<Color> color;
    bool operator==(const Pose&) const = default;
};

class Node;

/// The one copy, for the whole program, of a name that many nodes share, such as a view's file or
/// a sprite sheet: a node then holds a pointer, and a change is a comparison of two. Any thread may
/// ask; the copies last as long as the program.
const std::string& KeptName(std::string_view name);

namespace detail {
/// The newest living node of a type, by plain pointer: every node made is noted, and a handle
/// would name each. The node empties it when it dies.
struct Newest {
    Node* node = nullptr;
    /// Whether the handle that `Find` gives names this node.
    bool named = false;
};
template <class T> inline Newest newest;
template <class T> inline Handle<T> found;
} // namespace detail

/// The newest living node of exactly this type, or an empty handle. Costs next to nothing, and is
/// how a feature reaches the single instance of another.
template <class T> const Handle<T>& Find() {
    detail::Newest& newest = detail::newest<T>;
    if (!newest.named) [[unlikely]] {
        detail::found<T> = newest.node ? Handle<T>(static_cast<T*>(newest.node)) : Handle<T>();
        newest.named = true;
    }
    return detail::found<T>;
}

/// An object of the scene tree. Components and widgets are nodes; a plain one groups others.
class Node : public Lifetime {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// A scene's nodes come from kept blocks: a reload frees thousands and makes as many again.
    static void* operator new(std::size_t size) { return recycled::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        recycled::Give(block, size);
    }

    // --- Tree ---

    /// Makes a child. Its creation step has run when this returns, except while a scene or a
    /// parent is still being built: then it runs as soon as all of that stands.
    template <class T = Node, class... Args> T& Add(std::string childName, Args&&... args) {
        BuildScope scope;
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& child = *made;
        detail::newest<T> = {&child, false};
        child.newestSlot = &detail::newest<T>;
        child.nodeName = std::move(childName);
        Adopt(std::move(made));
        scope.Finish();
        return child;
    }

    const std::string& NodeName() const { return nodeName; }
    void SetNodeName(std::string name) { nodeName = std::move(name); }
    /// The names from below the root down to this node, joined by slashes.
    std::string Path() const;

    Node* Parent() const { return parentNode; }
    void SetParent(Node& parent);
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(childNodes.size()); }
    Node& Child(int index) const { return *childNodes.at(index); }
    int SiblingIndex() const;
    /// An index outside the siblings is clamped.
    void SetSiblingIndex(int index);

    /// Follows a path of child names, such as "panel/buyButton".
    Node* FindChild(std::string_view path) const;
    /// The nearest node of that name at any depth.
    Node* FindDescendant(std::string_view name) const;
    /// Visits this node and all below it, parents first. The visitor must not change the tree.
    void Walk(const std::function<void(Node&)>& visit);

    /// Every node of the type at or below this one, in tree order.
    template <class T> std::vector<T*> FindAll() {
        std::vector<T*> found;
        Walk([&found](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) {
                found.push_back(match);
            }
        });
        return found;
    }

    // --- Life ---

    /// An inactive node, and everything below it, neither runs nor shows.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return activeInTree; }
    /// Active, and within no disabled canvas. Kept up to date as flags change, since it is asked
    /// for many nodes in every frame.
    bool IsShown() const { return shownInTree; }
    /// Grows whenever `IsShown` changes for any node, so that what is derived from it can tell
    /// when to look again.
    static std::uint64_t ShownChanges() { return shownChanges; }
    /// Grows whenever any node is activated or deactivated, moved or destroyed, or a canvas or
    /// window changes how it lets its contents show: what is derived from those flags, such as
    /// which windows are open, can tell when to look again.
    static std::uint64_t FlagChanges() { return flagChanges; }

    /// At the end of the frame.
    void Destroy();
    /// Now. The memory stays until the end of the frame, so a node may do this to itself.
    void DestroyImmediate();
    /// Empties a list at once.
    void DestroyChildren();
    /// Moves the node out of its scene, so that it outlives it.
    void SurviveSceneChanges();

    // --- Look ---

    /// The QML file under ui/ that shows this node where a list or a `NodeView` meets it.
    const std::string& View() const { return viewName ? *viewName : NoText(); }
    void SetView(std::string_view view);

    const Pose& CurrentPose() const { return pose; }
    void SetOffset(Vec2 offset) { Change(pose.offset, offset); }
    void SetScale(float scale) { Change(pose.scale, scale); }
    void SetRotation(float degrees) { Change(pose.rotation, degrees); }
    void SetAlpha(float alpha) { Change(pose.alpha, alpha); }
    /// Nothing gives the view's own colour back.
    void SetColor(std::optional<Color> color) { Change(pose.color, color); }

    const TraitMap& Traits() const { return nodeTraits; }
    void SetTrait(const std::string& name, Trait value);
    void SetTrait(const std::string& name, int value) { SetTrait(name, Trait(value * 1.0)); }

    /// Asks to be listed by `World::TakeChanges` after the next change.
    void Watch() { watched = true; }

protected:
    /// Runs once, active or not, when the node and everything made with it stand.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Whether what lies within this node can be drawn. Call `LetsShowChanged` when it changes.
    virtual bool LetsShow() const { return true; }
    void LetsShowChanged() {
        ++flagChanges;
        RefreshShown();
    }
    /// For a flag that decides no node's showing but what other nodes make of this one.
    static void FlagChanged() { ++flagChanges; }
    /// For the engine's own bookkeeping, before OnEnable and OnDisable.
    virtual void ActivityChanged() {}

    void MarkChanged() {
        if (watched) [[unlikely]] {
            NoteChanged();
        }
    }
    template <class Field, class Value> bool Change(Field& field, Value&& value) {
        if (field == value) {
            return false;
        }
        field = std::forward<Value>(value);
        MarkChanged();
        return true;
    }

private:
    friend class World;

    /// Holds creation steps back until the outermost scope finishes. Every node made opens one,
    /// so the scope is in line and only the outermost calls out.
    class BuildScope {
    public:
        BuildScope() { ++buildDepth; }
        ~BuildScope() {
            if (open) {
                --buildDepth;
            }
        }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        void Finish() {
            open = false;
            if (--buildDepth <= 0) {
                TellMade();
            }
        }

    private:
        /// Runs the creation steps of the nodes made within the scopes that have just closed.
        static void TellMade();
        bool open = true;
    };

    /// Most nodes have no view, so a node holds one by pointer and is the smaller: a scene's
    /// thousands of nodes are written at its build and read at its end.
    static const std::string& NoText();

    /// Places a child, named already, last under this node.
    void Adopt(std::unique_ptr<Node> child);
    void NoteChanged();
    std::unique_ptr<Node> Detach();
    void Create();
    void RefreshActivity();
    void RefreshShown();
    void Notify();
    /// This node and all below it, parents first. Nodes are freed only at the end of the frame,
    /// so the list stays valid while steps run over it; a step that destroys one ends its life.
    std::vector<Node*> Subtree();
    /// Gives a list that `Subtree` made back, so that its room serves the next.
    static void KeepRoom(std::vector<Node*> nodes);
    void CollectSubtree(std::vector<Node*>& nodes);
    /// Ends this node's life, and its place as the newest of its type.
    void EndLife();
    void LeaveNewest() {
        if (newestSlot && newestSlot->node == this) {
            *newestSlot = {};
        }
    }

    /// Grows whenever a node is placed under another or taken from it, so that a walk can tell
    /// whether a subtree it listed still stands as listed.
    static inline std::uint64_t treeChanges = 0;
    /// How many build scopes are open; each closes before the world that it builds in goes.
    static inline int buildDepth = 0;
    static inline std::uint64_t shownChanges = 0;
    static inline std::uint64_t flagChanges = 0;

    // What the walks over a whole subtree read (its listing, the steps of its activity and its
    // destruction, the end of each life) comes first, beside the flag of life that the base holds,
    // so that the walk over a scene of thousands of nodes touches one or two of each node's cache
    // lines rather than four: the flags fill the base's last bytes.
    bool activeSelf = true;
    bool activeInTree = true;
    bool shownInTree = true;
    bool created = false;
    bool toldEnabled = false;
    bool dying = false;
    bool watched = false;
    /// From kept blocks, like the nodes: a reload frees thousands of these lists and makes as many.
    std::vector<std::unique_ptr<Node>, RecycledAllocator<std::unique_ptr<Node>>> childNodes;
    /// Where this node is noted as the newest of its type, if it was made so.
    detail::Newest* newestSlot = nullptr;
    Node* parentNode = nullptr;
    std::string nodeName;
    /// One of the few views' names, each kept once for the program (`SetView`); null for none.
    const std::string* viewName = nullptr;
    Pose pose;
    TraitMap nodeTraits;
};

} // namespace engine
