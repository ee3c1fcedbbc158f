import QtQuick
import Verdona
import "../controls"

NodeItem {
    id: card

    implicitWidth: 500
    implicitHeight: 276

    Panel { anchors.fill: parent; radius: 22; glossy: true; color: card.node.traits.high ? Theme.blue : Theme.green }
    GameText { x: 18; y: 10; width: 310; height: 38; role: Theme.Heading; size: 27; align: Text.AlignLeft; node: card.node.child("titleText") }
    Badge { x: parent.width - width - 12; y: 12; height: 34; rotation: 3; node: card.node.child("valueText") }
    Plate {
        x: 12; y: 54; width: 476; height: 150
        color: Qt.alpha(Theme.ink, 0.3)
        outline: 0

        Row {
            anchors.centerIn: parent
            spacing: 4
            scale: Math.min(1, 468 / width)

            NodeRepeater {
                node: card.node.child("items")
                delegate: NodeView { required node; width: 112; height: 140 }
            }
            TapArea {
                id: chest
                width: 120
                height: 140
                node: card.node.child("chestButton")

                Sprite { anchors.centerIn: parent; width: 150; height: 150; name: "effects/glow" }
                Sprite { y: 4; width: 120; height: 120; name: chest.node.sprite }
                Sprite { x: 88; y: 2; width: 30; height: 30; name: "icons/info" }
                GameText { y: 104; width: 120; role: Theme.Amount; text: chest.node.text }
            }
        }
    }
    // An offer without a countdown shows no clock.
    Sprite { x: 18; y: 218; width: 36; height: 36; name: "icons/clock"; visible: card.node.child("timeLeftText").text !== "" }
    GameText { x: 60; y: 220; width: 220; height: 32; role: Theme.Label; size: 22; align: Text.AlignLeft; node: card.node.child("timeLeftText") }
    GameButton { x: 298; y: 210; width: 190; height: 54; size: 26; tone: Theme.Gold; node: card.node.child("buyButton") }
}
