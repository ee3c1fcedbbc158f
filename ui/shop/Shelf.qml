import QtQuick
import Verdona
import "../controls"

// A titled section of the shop, three tiles to a row.
NodeItem {
    id: shelf
    readonly property string kind: node.traits.kind ?? "chests"
    readonly property var look: ({
        chests: { title: "Premium Chests", ribbon: Theme.gold, tiles: ["#c58bf7", "#ffc94f", "#7fd4ff"] },
        cards: { title: "Upgrade Cards", ribbon: Theme.purple, tiles: ["#c58bf7"] },
        timeTravels: { title: "Time Travels", ribbon: Theme.teal, tiles: ["#6fdfd3"] },
        cash: { title: "Cash Bundles", ribbon: Theme.green, tiles: ["#9be27f"] },
        diamonds: { title: "Diamond Bundles", ribbon: Theme.blue, tiles: ["#7fd4ff"] }
    })[kind]

    implicitWidth: 500
    implicitHeight: tiles.y + tiles.height

    Plate {
        anchors { fill: parent; margins: -10 }
        visible: shelf.node.traits.highlighted === true
        color: Qt.alpha(Theme.gold, 0.75)
        radius: 24
    }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; height: 50; color: shelf.look.ribbon; text: Theme.term(shelf.look.title) }
    InfoButton { x: 456; y: 4; node: shelf.node.find("oddsButton") }
    Grid {
        id: tiles
        y: 62
        columns: 3
        spacing: 10

        NodeRepeater {
            node: shelf.node.child("tiles")
            delegate: ShopTile {
                required node
                required property int index
                color: shelf.look.tiles[index % shelf.look.tiles.length]
                realMoney: shelf.kind === "diamonds"
            }
        }
    }
}
