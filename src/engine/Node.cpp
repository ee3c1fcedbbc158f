#include "engine/Node.h"

#include "engine/Guard.h"
#include "engine/World.h"

#include <deque>
#include <mutex>
#include <unordered_set>

namespace engine {

void Node::BuildScope::TellMade() {
    World& world = World::Current();
    // Nodes that the creations make are told in a list of their own. A node freed meanwhile
    // leaves its place empty.
    std::vector<Node*> made =
        std::exchange(world.uncreated, std::exchange(world.spareUncreated, {}));
    world.creating.push_back(&made);
    struct Told {
        World& world;
        ~Told() { world.creating.pop_back(); }
    } told{world};
    for (std::size_t i = 0; i < made.size(); ++i) {
        Node* const node = made[i];
        if (node && node->IsAlive()) {
            node->Create();
        }
    }
    made.clear();
    if (made.capacity() > world.spareUncreated.capacity()) {
        world.spareUncreated = std::move(made);
    }
}

Node::Node() {
    World::Current().uncreated.emplace_back(this);
}

Node::~Node() {
    // Its life itself ends with the base, after the children, as it always has.
    LeaveNewest();
    if (!created && World::current) {
        World::current->Forget(*this);
    }
}

void Node::EndLife() {
    End();
    LeaveNewest();
}

void Node::Adopt(std::unique_ptr<Node> child) {
    // Most nodes that hold any hold a few: room for those at once spares the list its first
    // regrowths, thousands of them in a scene's build.
    constexpr std::size_t firstRoom = 4;
    if (childNodes.capacity() == 0) {
        childNodes.reserve(firstRoom);
    }
    Node& node = *childNodes.emplace_back(std::move(child));
    ++treeChanges;
    node.parentNode = this;
    MarkChanged();
    // A node made under an active parent is active already, as most are.
    if (node.activeInTree != (node.activeSelf && activeInTree)) {
        node.RefreshActivity();
    }
    // A node starts shown and is mostly made under a shown parent: only a change is passed down.
    if (node.shownInTree != (node.activeInTree && shownInTree && node.LetsShow())) {
        node.RefreshShown();
    }
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parentNode->childNodes.begin() + SiblingIndex();
    auto self = std::move(*place);
    parentNode->childNodes.erase(place);
    ++treeChanges;
    std::exchange(parentNode, nullptr)->MarkChanged();
    return self;
}

void Node::Create() {
    Guard([this] { OnCreate(); });
    created = true;
    Notify();
}

std::string Node::Path() const {
    return parentNode && parentNode->parentNode ? parentNode->Path() + '/' + nodeName : nodeName;
}

void Node::SetParent(Node& parent) {
    if (parent.IsWithin(*this)) {
        throw std::logic_error(Path() + " cannot be moved into itself");
    }
    if (parentNode && &parent != parentNode) {
        ++flagChanges;
        parent.Adopt(Detach());
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!parentNode) {
        return 0;
    }
    const auto& siblings = parentNode->childNodes;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parentNode) {
        return;
    }
    Node& parent = *parentNode;
    index = std::clamp(index, 0, parent.ChildCount() - 1);
    if (index != SiblingIndex()) {
        auto self = Detach();
        parent.childNodes.insert(parent.childNodes.begin() + index, std::move(self));
        parentNode = &parent;
    }
}

Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : childNodes) {
        if (child->nodeName == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get()
                                                   : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (std::deque<const Node*> queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->childNodes) {
            if (child->nodeName == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::Walk(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : childNodes) {
        child->Walk(visit);
    }
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    // Most nodes are leaves: they are listed here rather than in a call of their own.
    for (const auto& child : childNodes) {
        if (child->childNodes.empty()) {
            nodes.push_back(child.get());
        } else {
            child->CollectSubtree(nodes);
        }
    }
}

std::vector<Node*> Node::Subtree() {
    // A build activates and deactivates nodes hundreds of times, so the lists' room is kept.
    auto& spare = World::Current().spareNodeLists;
    std::vector<Node*> nodes;
    if (!spare.empty()) {
        nodes = std::move(spare.back());
        spare.pop_back();
        nodes.clear();
    }
    CollectSubtree(nodes);
    return nodes;
}

void Node::KeepRoom(std::vector<Node*> nodes) {
    World::Current().spareNodeLists.push_back(std::move(nodes));
}

void Node::SetActive(bool active) {
    if (Change(activeSelf, active)) {
        ++flagChanges;
        RefreshActivity();
    }
}

void Node::RefreshActivity() {
    if (activeInTree == (activeSelf && (!parentNode || parentNode->activeInTree))) {
        return;
    }
    if (childNodes.empty()) {
        // Most nodes that change are leaves, which need no list.
        activeInTree = !activeInTree;
        ActivityChanged();
        RefreshShown();
        if (IsAlive()) {
            Notify();
        }
        return;
    }
    // Every flag is settled before any step runs, since a step may change the tree again.
    auto nodes = Subtree();
    for (Node* node : nodes) {
        node->activeInTree =
            node->activeSelf && (!node->parentNode || node->parentNode->activeInTree);
        node->ActivityChanged();
    }
    RefreshShown();
    for (Node* node : nodes) {
        if (node->IsAlive()) {
            node->Notify();
        }
    }
    KeepRoom(std::move(nodes));
}

void Node::Notify() {
    const bool enabled = created && activeInTree && !dying;
    if (std::exchange(toldEnabled, enabled) != enabled) {
        Guard([&] { enabled ? OnEnable() : OnDisable(); });
    }
}

void Node::RefreshShown() {
    // Below a node whose answer stays, every answer stays.
    const bool shown = activeInTree && LetsShow() && (!parentNode || parentNode->shownInTree);
    if (std::exchange(shownInTree, shown) != shown) {
        ++shownChanges;
        for (const auto& child : childNodes) {
            child->RefreshShown();
        }
    }
}

void Node::Destroy() {
    World::Current().doomed.emplace_back(this);
}

void Node::DestroyImmediate() {
    if (dying) {
        return;
    }
    const std::uint64_t treeAsListed = treeChanges;
    auto nodes = Subtree();
    for (Node* node : nodes) {
        if (node->IsAlive() && !std::exchange(node->dying, true)) {
            // Only a node that was told it is enabled has anything to hear now.
            if (node->toldEnabled) {
                node->Notify();
            }
            if (node->IsAlive() && node->created) {
                Guard([node] { node->OnDestroy(); });
            }
        }
    }
    ++shownChanges;
    ++flagChanges;
    World::Current().routinesMayBeOver = true;
    // The steps may have made, moved or destroyed nodes; when none did, the list still holds.
    if (treeChanges != treeAsListed) {
        KeepRoom(std::move(nodes));
        nodes = Subtree();
    }
    // No step runs here, so the order is free: from the last, whose memory the walk above left in
    // the cache, where a scene's thousands of nodes are more than it holds.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        (*node)->dying = true;
        (*node)->activeInTree = (*node)->activeSelf = (*node)->shownInTree = false;
        (*node)->EndLife();
    }
    KeepRoom(std::move(nodes));
    if (parentNode) {
        World::Current().graveyard.push_back(Detach());
    }
}

void Node::DestroyChildren() {
    for (int i = ChildCount() - 1; i >= 0; i = std::min(i, ChildCount()) - 1) {
        Child(i).DestroyImmediate();
    }
}

void Node::SurviveSceneChanges() {
    SetParent(World::Current().Root());
}

const std::string& Node::NoText() {
    static const std::string none;
    return none;
}

const std::string& KeptName(std::string_view name) {
    // A few dozen names, whatever the content: they are the program's, not a world's. A scene's
    // build asks for hundreds, so they are found by their hash rather than by comparing names
    // down a tree; each stays where it was made as the table grows.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    static std::mutex guard;
    static std::unordered_set<std::string, Hash, std::equal_to<>> names;
    const std::scoped_lock lock(guard);
    auto found = names.find(name);
    if (found == names.end()) {
        found = names.emplace(name).first;
    }
    return *found;
}

void Node::SetView(std::string_view view) {
    Change(viewName, view.empty() ? nullptr : &KeptName(view));
}

void Node::SetTrait(const std::string& name, Trait value) {
    const auto found = nodeTraits.find(name);
    if (found == nodeTraits.end()) {
        // Most nodes that hold traits hold a few: room for those at once spares the list its
        // first regrowths, each of which moves every trait's name and value.
        constexpr std::size_t firstRoom = 4;
        if (nodeTraits.empty()) {
            nodeTraits.reserve(firstRoom);
        }
        nodeTraits.AppendNew(name, std::move(value));
        MarkChanged();
    } else if (found->second != value) {
        found->second = std::move(value);
        MarkChanged();
    }
}

void Node::NoteChanged() {
    watched = false;
    World::Current().changed.emplace_back(this);
}

} // namespace engine
