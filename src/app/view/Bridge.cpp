#include "app/view/Bridge.h"

#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/ui/WindowStack.h"
#include "platform/Localization.h"

namespace app {
namespace {

constexpr int syncsBetweenSweeps = 120;

} // namespace

Bridge& Bridge::Instance() {
    static Bridge& bridge = *new Bridge;
    return bridge;
}

Bridge* Bridge::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&Instance(), QQmlEngine::CppOwnership);
    return &Instance();
}

QString Bridge::term(const QString& key) const {
    return QString::fromStdString(platform::Translate(key.toStdString()));
}

QString Bridge::termWith(const QString& key, const QString& name, const QString& value) const {
    const std::string placeholder = name.toStdString();
    return QString::fromStdString(
        platform::Translate(key.toStdString(), {{placeholder, value.toStdString()}}));
}

QUrl Bridge::viewUrl(const QString& view) const {
    static const QString folder = QString::fromStdString(engine::ShareDirectory() / "ui");
    return QUrl::fromLocalFile(folder + '/' + view + ".qml");
}

NodeProxy* Bridge::ExistingProxyOf(const engine::Node& node) const {
    const auto found = proxies.find(&node);
    return found != proxies.end() && found->second->Node() ? found->second : nullptr;
}

NodeProxy* Bridge::ProxyOf(engine::Node* node) {
    if (!node) {
        return NodeProxy::Blank();
    }
    if (NodeProxy* existing = ExistingProxyOf(*node)) {
        return existing;
    }
    // A parent's flags decide whether its children show, so parents are watched too.
    ProxyOf(node->Parent());
    auto* proxy = new NodeProxy(node);
    if (NodeProxy* previous = std::exchange(proxies[node], proxy)) {
        retired.push_back(previous);
    }
    proxy->Refresh();
    return proxy;
}

void Bridge::Sync() {
    SyncWidgets();
    SyncWindows();
    if (++syncs % syncsBetweenSweeps == 0) {
        RetireProxies();
    }
}

void Bridge::SyncWidgets() {
    auto changes = engine::World::Current().TakeChanges();
    changes.insert(changes.end(), unseen.begin(), unseen.end());
    unseen.clear();
    for (const auto& node : changes) {
        if (!node) {
            continue;
        }
        if (node->Parent() && !node->Parent()->IsShown()) {
            unseen.push_back(node);
        } else {
            ProxyOf(node.Get())->Refresh();
        }
    }
}

void Bridge::DeliverHeldValues() {
    std::erase_if(
        held, [](const QPointer<NodeProxy>& proxy) { return !proxy || proxy->DeliverHeldValue(); });
}

void Bridge::SyncWindows() {
    // The list and each window's place follow from the windows shown, in their order, and from
    // which have died, which counts as a change of flags: while neither has changed, as in most
    // frames, there is nothing to look up.
    const std::vector<ui::Window*>& stack = engine::Shared<ui::WindowStack>().Shown();
    if (windowsFlags == engine::Node::FlagChanges() && stack == windowsShown) {
        return;
    }
    windowsFlags = engine::Node::FlagChanges();
    windowsShown = stack;
    QList<NodeProxy*> shown;
    for (ui::Window* window : stack) {
        shown.append(ProxyOf(window));
    }
    QList<NodeProxy*> known = windows.Rows();
    known.removeIf([](const NodeProxy* window) { return !window->Node(); });
    for (NodeProxy* window : shown) {
        if (!known.contains(window)) {
            known.append(window);
        }
    }
    for (NodeProxy* window : known) {
        const int place = static_cast<int>(shown.indexOf(window));
        window->PlaceWindow(place >= 0, place);
    }
    windows.Follow(known);
}

void Bridge::RetireProxies() {
    // A list may still name a dead node, in a window that has not been shown since.
    QSet<const NodeProxy*> listed;
    for (const auto& [node, proxy] : proxies) {
        if (const auto* list = proxy->findChild<NodeListModel*>(); list && proxy->Node()) {
            listed.unite({list->Rows().begin(), list->Rows().end()});
        }
    }
    std::erase_if(retired, [&listed](NodeProxy* proxy) {
        if (!listed.contains(proxy)) {
            proxy->deleteLater();
        }
        return !listed.contains(proxy);
    });
    // Those found dead now wait for the next sweep, by when their items are gone.
    std::erase_if(proxies, [this](const auto& entry) {
        if (!entry.second->Node()) {
            retired.push_back(entry.second);
        }
        return !entry.second->Node();
    });
}

} // namespace app
