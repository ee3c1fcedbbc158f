import QtQuick
import "../controls"

// One super manager: portrait, name, effect and time, and what can be done with them.
Panel {
    id: tile

    readonly property color accent: Theme.rarity(node.traits.rarity ?? "")
    readonly property bool merging: node.child("mergeButton").visible
    readonly property real textWidth: width - 106 - (compact ? 12 : 128)
    // Without room for buttons.
    property bool compact: false

    height: 104
    color: Qt.tint(Theme.white, Qt.alpha(accent, 0.16))

    Panel {
        x: 8
        y: 8
        width: 88
        height: 84
        radius: 12
        lip: 0
        glossy: true
        color: tile.accent

        GameImage { x: 9; y: 2; width: 70; height: 70; node: tile.node.child("icon") }
        // Capitalised, as the titles beside it are.
        GameText {
            x: 4; y: 62; width: 80; height: 20
            node: tile.node.child("rarityText")
            text: node.text.charAt(0).toUpperCase() + node.text.slice(1)
            role: Theme.Label
            size: 14
        }
    }
    GameText { x: 106; y: 9; width: tile.textWidth; height: 26; node: tile.node.child("title"); align: Qt.AlignLeft }
    ManagerType { x: 104; y: 36; width: 32; height: 32; type: tile.node.traits.type ?? "" }
    GameText { x: 138; y: 35; height: 34; node: tile.node.child("effectText"); role: Theme.Amount }
    GameText { x: 106; y: 70; width: tile.textWidth; height: 22; node: tile.node.child("timeText"); role: Theme.Small; align: Qt.AlignLeft }
    Badge { x: -2; y: -4; height: 22; node: tile.node.child("newMark"); text: Theme.term("New!") }

    Item {
        x: tile.width - 124
        y: 22
        width: 114
        height: 56
        visible: !tile.merging

        GameButton { anchors.fill: parent; size: 20; node: tile.node.child("assignButton"); text: Theme.term("ManagerAssign") }
        GameButton {
            anchors { fill: parent; topMargin: 12; bottomMargin: -8 }
            node: tile.node.child("refreshButton")
            tone: Theme.Diamond
            icon: "resources/diamonds"

            GameText { y: -23; width: parent.width; height: 22; role: Theme.Small; text: Theme.term("ManagerSkip") }
        }
    }
    TapArea {
        anchors.fill: parent
        node: tile.node.child("mergeButton")
        squash: 1

        Panel {
            x: tile.width - 86
            y: 24
            width: 54
            height: 54
            lip: -3
            color: Theme.white

            GameImage { anchors { fill: parent; margins: 4 } node: tile.node.child("selectionMark"); name: "icons/check" }
        }
    }
}
