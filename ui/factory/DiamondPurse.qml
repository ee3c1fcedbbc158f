import QtQuick
import Verdona
import "../controls"

// The player's diamonds within a window; it leads to the shop.
TapArea {
    id: purse
    width: 150
    height: 40

    Plate { anchors.fill: parent; color: Theme.bar; radius: 20 }
    Sprite { x: -8; y: -3; width: 46; height: 46; name: "resources/diamonds" }
    GameText { x: 38; width: 74; height: 40; role: Theme.Label; text: purse.node.text }
    Sprite { x: 114; y: 4; width: 32; height: 32; name: "icons/plus" }
}
