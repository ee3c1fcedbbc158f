import QtQuick
import "../../controls"

// The dragon and what it has dropped, both placed from the middle of the screen.
NodeItem {
    id: sky

    NodeRepeater {
        node: sky.node.child("puffRewardPanel")
        delegate: NodeView { required node; anchors.centerIn: parent }
    }
    TapArea {
        id: dragon
        node: sky.node.child("DragonBody")
        anchors.centerIn: parent
        width: 136; height: 136

        GameImage {
            anchors.fill: parent
            name: "characters/puff"
            transform: Scale { origin.x: dragon.width / 2; xScale: dragon.node.traits.headsRight ? -1 : 1 }
        }
    }
}
