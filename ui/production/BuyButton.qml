import QtQuick
import Verdona
import "../controls"

// What a tap buys, over the price of one unit. A line that is no longer for sale says why; its
// name stays on the row's tag.
TapArea {
    id: button
    readonly property bool forSale: cost.node.visible

    height: 56
    squash: 0.96

    Plate {
        anchors.fill: parent
        color: button.node.interactable ? Theme.blue : button.forSale ? "#d9d3df" : Qt.alpha(Theme.ink, 0.1)
        radius: 15
        outline: button.forSale ? 3 : 0
        lip: button.node.interactable ? 5 : 0
        glossy: button.node.interactable
    }
    GameText {
        x: 10
        y: button.forSale ? -1 : 11
        width: button.width - 20
        height: 34
        text: button.forSale || button.node.interactable ? button.node.text : Theme.term("Line Newest Three For Sale")
        role: Theme.Label
        size: button.forSale ? 17 : 18
        outlined: button.node.interactable
        baseColor: outlined ? Theme.white : Theme.softInk
    }
    GameText {
        id: cost
        x: 10
        y: 26
        width: button.width - 20
        height: 26
        node: button.node.child("costText")
        role: Theme.Label
        size: 18
    }
}
