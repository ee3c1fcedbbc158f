#pragma once

#include "app/view/NodeProxy.h"

namespace app {

class OffsetTransform;

/// An item that shows a node: it takes on the node's pose, and scripts and arrows find the node's
/// place through it.
class NodeBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(app::NodeProxy* node READ Node WRITE SetNode NOTIFY nodeChanged)

public:
    using QQuickItem::QQuickItem;

    NodeProxy* Node() const { return node ? node.data() : NodeProxy::Blank(); }
    void SetNode(NodeProxy* proxy);

signals:
    void nodeChanged();

private:
    void ApplyPose();

    QPointer<NodeProxy> node;
    engine::Pose applied;
    OffsetTransform* offset = nullptr;
};

} // namespace app
