import QtQuick
import Verdona
import "../controls"

// One kind of a chest's contents: its tile, its name and how many.
Well {
    id: drop
    property NodeProxy amount
    property string icon
    property string rarity
    property string caption

    width: parent.width
    height: 68

    Tile {
        x: 8
        y: 5
        width: 58
        height: 58
        color: drop.rarity ? Theme.rarity(drop.rarity) : Theme.paper
        icon: drop.icon
    }
    GameText {
        x: 78
        width: 200
        height: parent.height
        align: Qt.AlignLeft
        wrap: true
        text: drop.caption
    }
    GameText {
        x: parent.width - width - 14
        width: 140
        height: parent.height
        align: Qt.AlignRight
        role: Theme.Amount
        node: drop.amount
    }
}
