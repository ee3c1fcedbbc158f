import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: node.child("Title").text
    tone: Theme.Diamond

    DiamondPurse { anchors.right: parent.right; node: popup.node.child("DiamondDisplayBtn") }
    Row {
        spacing: 9

        Repeater {
            model: ["Speed", "Efficiency", "Magic"]

            TapArea {
                id: track
                required property string modelData
                width: (popup.innerWidth - 18) / 3
                height: 136
                node: popup.node.child(modelData)

                Plate { anchors.fill: parent; lip: 5; glossy: true; color: track.node.traits.selected ? Theme.orange : Theme.bar }
                Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 68; height: 68; name: track.node.sprite }
                GameText { x: 6; y: 80; width: parent.width - 12; height: 24; role: Theme.Label; text: Theme.term(track.modelData) }
                GameText { x: 6; y: 104; width: parent.width - 12; height: 20; role: Theme.Label; size: 15; text: Theme.termWith("Level Number", "level", track.node.traits.level ?? 0) }
            }
        }
    }
    Well {
        width: popup.innerWidth
        height: 124
        node: popup.node.child("NoneSelectPanel")

        GameText { anchors.fill: parent; role: Theme.Small; size: 22; text: Theme.term("SELECT AN UPGRADE") }
    }
    Well {
        width: popup.innerWidth
        height: 124
        node: popup.node.child("InfoPanel")

        GameImage { x: 16; y: 20; width: 84; height: 84; node: popup.node.child("Icon") }
        GameText { x: 116; y: 12; width: 304; height: 32; size: 23; align: Text.AlignLeft; node: popup.node.child("Name") }
        GameText { x: 116; y: 46; width: 304; height: 32; role: Theme.Label; size: 21; align: Text.AlignLeft; node: popup.node.child("Levels") }
        GameText { x: 116; y: 80; width: 304; height: 32; role: Theme.Label; size: 21; align: Text.AlignLeft; node: popup.node.child("Benefits") }
    }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; height: 72; size: 20; text: Theme.term("SELECT UPGRADE"); node: popup.node.child("NoneSelectBtn") }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; height: 72; node: popup.node.child("MaxLVBtn") }
    PriceButton { anchors.horizontalCenter: parent.horizontalCenter; height: 72; size: 20; node: popup.node.child("ConfirmBtn") }
}
