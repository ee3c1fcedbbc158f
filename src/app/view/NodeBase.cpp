/*
 * Carries a proxy's pose over to the item: each poseChanged runs ApplyPose, which compares the new
 * pose with the last one applied and sets just the parts that differ.
 */
#include "app/view/NodeBase.h"

#include <QMatrix4x4>

namespace app {

class OffsetTransform : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(engine::Vec2 value) {
        offset = value;
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(offset.x, offset.y); }

private:
    engine::Vec2 offset;
};

void NodeBase::SetNode(NodeProxy* proxy) {
    if (proxy == node) {
        return;
    }
    if (node) {
        node->Detach(this);
        disconnect(node, &NodeProxy::poseChanged, this, &NodeBase::ApplyPose);
    }
    node = proxy;
    // A proxy without a node is kept but not followed; its pose is still taken once below, or the
    // blank proxy's for null.
    if (node && node->Node()) {
        node->Attach(this);
        connect(node, &NodeProxy::poseChanged, this, &NodeBase::ApplyPose);
    }
    ApplyPose();
    emit nodeChanged();
}

void NodeBase::ApplyPose() {
    // Only what the logic changes is touched; the rest stays the view's to animate.
    const engine::Pose& pose = Node()->Pose();
    if (pose.alpha != applied.alpha) {
        setOpacity(pose.alpha);
    }
    if (pose.scale != applied.scale) {
        setScale(pose.scale);
    }
    if (pose.rotation != applied.rotation) {
        setRotation(pose.rotation);
    }
    if (pose.offset != applied.offset) {
        // Made at the first differing offset and owned by the item; translating here leaves x and
        // y alone.
        if (!offset) {
            offset = new OffsetTransform(this);
            offset->appendToItem(this);
        }
        offset->Set(pose.offset);
    }
    applied = pose;
}

} // namespace app
