import QtQuick
import Verdona
import "../controls"

// The chest itself, drawn from its animator's state: it hops, rises, shakes and loses its lid.
NodeItem {
    id: chest
    property color light
    readonly property string phase: node.state
    readonly property real t: node.value
    readonly property string sprite: node.child("ChestClosed").sprite
    readonly property bool open: phase === "opening"
    readonly property bool charging: !open && phase !== "closed" && phase !== "rising"
    readonly property real risen: phase === "closed" ? 0 : phase === "rising" ? Math.sin(t * Math.PI / 2) : 1
    readonly property real shine: open ? 1 : charging ? t : 0
    // How far the lid has flown, fast at first.
    readonly property real burst: open ? 1 - Math.pow(1 - t, 3) : 0
    property real hop

    width: 280
    height: 280

    SequentialAnimation on hop {
        running: chest.visible && chest.phase === "closed"
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation { to: 18; duration: 260; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 420; easing.type: Easing.OutBounce }
        PauseAnimation { duration: 600 }
    }
    Item {
        width: parent.width
        height: parent.height
        y: -chest.hop - 60 * chest.risen

        Sprite {
            anchors.centerIn: parent
            width: 560
            height: 560
            name: "effects/glow"
            tint: chest.light
            opacity: 0.6 + 0.4 * chest.shine
        }
        Rays {
            anchors.centerIn: parent
            width: 640
            visible: chest.shine > 0
            scale: 0.4 + 0.6 * chest.shine
            opacity: chest.shine
            tint: Qt.lighter(chest.light, 1.35)
        }
        Item {
            anchors.fill: parent
            scale: 1 + 0.16 * (chest.open ? 1 - chest.burst : chest.shine)
            rotation: chest.charging && chest.phase !== "scanning" ? 8 * chest.t * Math.sin(chest.t * 44) : 0

            GameImage {
                anchors.fill: parent
                node: chest.node.child("ChestClosed")
                opacity: chest.open ? 0 : 1
            }
            Sprite {
                anchors.fill: parent
                visible: chest.open
                name: chest.sprite ? chest.sprite + "_base" : ""
            }
            Sprite {
                anchors { centerIn: parent; verticalCenterOffset: -16 }
                width: 300
                height: 220
                visible: chest.open
                name: "effects/glow"
            }
            Sprite {
                x: 44 * chest.burst
                y: -96 * chest.burst
                width: parent.width
                height: parent.height
                rotation: 22 * chest.burst
                visible: chest.open
                name: chest.sprite ? chest.sprite + "_lid" : ""
            }
            Plate {
                x: -10
                y: 30 + 210 * Math.abs(Math.sin(chest.t * Math.PI * 1.5))
                width: parent.width + 20
                height: 12
                visible: chest.phase === "scanning"
                color: Qt.lighter(chest.light, 1.6)
                radius: 6
                outline: 0
            }
        }
    }
}
