#pragma once

#include "app/view/NodeListModel.h"

#include <QQmlEngine>

#include <optional>
#include <unordered_map>

namespace ui {
class Window;
}

namespace app {

/// Shows the running world's windows and changed widgets to QML, once a frame.
class Bridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Every living window that has been shown at least once.
    Q_PROPERTY(app::NodeListModel* windows READ Windows CONSTANT)
    Q_PROPERTY(app::NodeProxy* blank READ Blank CONSTANT)
    /// An item above all windows, for what flies from one to another.
    Q_PROPERTY(QQuickItem* overlay MEMBER overlay NOTIFY overlayChanged)

public:
    static Bridge& Instance();
    static Bridge* create(QQmlEngine*, QJSEngine*);

    /// The term in the current language.
    Q_INVOKABLE QString term(const QString& key) const;
    /// The term in the current language with its one placeholder `{name}` filled by `value`.
    Q_INVOKABLE QString termWith(const QString& key, const QString& name,
                                 const QString& value) const;
    /// The file of a node's view.
    Q_INVOKABLE QUrl viewUrl(const QString& view) const;

    void Sync();

    /// Made on first use; the blank proxy for no node.
    NodeProxy* ProxyOf(engine::Node* node);
    NodeProxy* ExistingProxyOf(const engine::Node& node) const;
    /// Keeps a proxy whose value waits for its parked row to come back.
    void HoldValue(NodeProxy* proxy) { held.emplace_back(proxy); }
    /// Gives the held values of every row no longer parked.
    void DeliverHeldValues();

signals:
    void overlayChanged();

private:
    Bridge() = default;

    NodeListModel* Windows() { return &windows; }
    NodeProxy* Blank() const { return NodeProxy::Blank(); }
    void SyncWidgets();
    void SyncWindows();
    void RetireProxies();

    NodeListModel windows;
    QQuickItem* overlay = nullptr;
    std::unordered_map<const engine::Node*, NodeProxy*> proxies;
    /// Changes that wait until their node can be seen.
    std::vector<engine::Handle<engine::Node>> unseen;
    /// Proxies whose value waits for a parked row to come back.
    std::vector<QPointer<NodeProxy>> held;
    /// Proxies of destroyed nodes, kept until no item can refer to them.
    std::vector<NodeProxy*> retired;
    /// The windows shown, and the engine's count of flag changes, when the list was last followed.
    std::vector<ui::Window*> windowsShown;
    std::optional<std::uint64_t> windowsFlags;
    int syncs = 0;
};

} // namespace app
