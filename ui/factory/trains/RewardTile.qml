import QtQuick
import Verdona
import "../../controls"

// A reward at its destination; it glows once it can be collected.
TapArea {
    id: tile
    width: 104
    height: 112

    Plate { anchors.fill: parent; lip: 5; glossy: tile.node.interactable; color: tile.node.interactable ? Theme.gold : Theme.bar }
    GameImage {
        id: picture
        x: 16
        y: 6
        width: 72
        height: 72
        node: tile.node.child("RewardIcon")

        Pulse on scale { running: picture.visible && tile.node.interactable }
    }
    GameText { x: 6; y: 56; width: 92; height: 26; role: Theme.Label; size: 21; align: Text.AlignRight; node: tile.node.child("RewardAmountTxt") }
    GameText { x: 5; y: 82; width: 94; height: 22; role: Theme.Label; size: 14; node: tile.node.child("RewardName") }
}
