import QtQuick
import Verdona
import "../controls"

// A reward tile. It keeps its proportions within whatever size it is given.
NodeItem {
    id: tile
    // A tile that has not started yet knows nothing of its reward.
    readonly property bool ready: node.traits.rarity !== undefined
    readonly property real fit: Math.min(width / 156, height / (face.isCard ? 214 : 200))
    property real pop: ready ? 1 : 0.5

    implicitWidth: 120
    implicitHeight: 150

    Behavior on pop {
        NumberAnimation { duration: 220; easing.type: Easing.OutBack }
    }
    Sprite {
        anchors.centerIn: parent
        width: tile.height * 1.5
        height: width
        visible: tile.node.traits.glows === true
        name: "effects/glow"
    }
    TapArea {
        anchors.fill: parent
        node: tile.node.child("tileButton")

        RewardFace {
            id: face
            anchors.centerIn: parent
            scale: tile.fit * tile.pop
            opacity: tile.ready ? 1 : 0
            rarity: tile.node.traits.rarity ?? ""
            badge: tile.node.traits.badge ?? ""
            name: tile.node.child("nameText")
            icon: tile.node.child("rewardIcon")
            amount: tile.node.child("quantityText")
            progress: tile.node.find("progress")
        }
    }
}
