import QtQuick
import Verdona
import "../../controls"

// The dragon and what it has dropped, both placed from the middle of the screen.
NodeItem {
    id: sky
    readonly property var drops: sky.node.child("puffRewardPanel")

    // A waiting drop stands on a veil rather than on a line, and a tap beside it buys nothing.
    // The veil and the dragon are made the first time they show, as most of a session has neither.
    OnceShown {
        anchors.fill: parent
        shown: sky.drops.children.count > 0
        sourceComponent: Rectangle {
            visible: sky.drops.children.count > 0
            color: Theme.veil

            MouseArea { anchors.fill: parent }
        }
    }
    NodeRepeater {
        node: sky.drops
        delegate: NodeView { required node; anchors.centerIn: parent }
    }
    OnceShown {
        id: flight
        readonly property NodeProxy node: sky.node.child("DragonBody")
        anchors.centerIn: parent
        width: 136; height: 136
        shown: node.visible
        sourceComponent: NodeItem {
            id: dragon
            node: flight.node

            // He moves while a finger comes down, so the press itself catches him, and a tap that
            // only just misses him still lands on him rather than on the control beneath.
            MouseArea {
                anchors.centerIn: parent
                width: 184; height: 184
                cursorShape: Qt.PointingHandCursor
                onPressed: {
                    dragon.node.press();
                    dragon.node.release(true);
                }
            }
            GameImage {
                anchors.fill: parent
                name: "characters/puff"
                transform: Scale { origin.x: dragon.width / 2; xScale: dragon.node.traits.headsRight ? -1 : 1 }
            }
        }
    }
}
