import QtQuick
import Verdona
import "../controls"

Panel {
    id: tile
    property bool realMoney
    readonly property string term: node.traits.term ?? ""
    readonly property NodeProxy doubled: node.find("doubleBadge")
    readonly property bool isDoubled: doubled.exists && doubled.visible

    width: 160
    height: 220
    glossy: true

    Sprite { x: 5; y: 18; width: 150; height: 150; name: "effects/glow"; opacity: 0.7 }
    GameText {
        x: 8; y: 8; width: 144; height: 28
        role: Theme.Label
        node: tile.node.child("nameText")
        text: tile.term ? Theme.term(tile.term) : node.text
    }
    GameImage { x: 24; y: 36; width: 112; height: 112; node: tile.node.child("icon") }
    GameText {
        x: 10; y: 120; width: 140; height: 32
        role: Theme.Amount
        node: tile.node.child("quantityText")
    }
    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7
        visible: tile.isDoubled
        node: tile.doubled
        text: Theme.termWith("Double Amount", "amount", node.text)
        scale: Math.min(1, 150 / width)
    }
    InfoButton { x: 116; y: 110; node: tile.node.find("infoButton") }
    GameButton {
        x: 10; y: 154; width: 140; height: 52
        tone: tile.realMoney || tile.node.traits.owned === true ? Theme.Green : Theme.Diamond
        node: tile.node.child("buyButton")
    }
    Spinner { x: 52; y: 66; width: 56; height: 56; node: tile.node.child("loading") }
}
