import QtQuick
import Verdona

// A particles node: sprites burst from this item's centre, over all windows, and fade or fly on to
// the node's target. `spray` makes a burst that is only decoration.
NodeItem {
    id: emitter
    property string sprite: node.sprite || "icons/sparkle"
    property real size: 34
    property real reach: 90

    function spray(count: int) {
        if (!visible || Bridge.overlay.children.length > 60)
            return;
        const from = mapToItem(Bridge.overlay, (width - size) / 2, (height - size) / 2);
        const goal = node.target.rectIn(Bridge.overlay);
        for (let i = 0; i < Math.min(count, 14); ++i) {
            const angle = Math.random() * 2 * Math.PI;
            const distance = reach * (0.35 + 0.65 * Math.random());
            const out = Qt.point(from.x + Math.cos(angle) * distance, from.y + Math.sin(angle) * distance);
            const end = goal.width > 0 ? Qt.point(goal.x + (goal.width - size) / 2, goal.y + (goal.height - size) / 2)
                                       : Qt.point(out.x, out.y + 40);
            Theme.particle.createObject(Bridge.overlay, {
                name: sprite, width: size, height: size, x: from.x, y: from.y, out: out, end: end, lands: goal.width > 0
            });
        }
    }

    Connections {
        target: emitter.node
        function onBurst(count) { emitter.spray(count); }
    }
    Timer {
        interval: 260
        repeat: true
        triggeredOnStart: true
        running: emitter.node.playing && emitter.visible
        onTriggered: emitter.spray(3)
    }
}
