import QtQuick
import Verdona
import "../../controls"
import "../../cards"

// A place's section of the global upgrades: its heading and its chain tiles.
Panel {
    id: section
    readonly property string place: node.traits.place ?? "global"
    readonly property var palette: Theme.places[place] ?? { accent: Theme.gold, panel: Theme.paper }

    width: parent.width
    height: 44 + cards.height + 10
    color: palette.panel
    radius: 20

    Row {
        x: 14
        y: 6
        spacing: 8

        Sprite { width: 34; height: 34; name: "buildings/" + section.place }
        GameText {
            width: 300
            height: 34
            role: Theme.Heading
            size: 21
            align: Qt.AlignLeft
            // White over the heading's dark outline: a dark tone of the place's colour inside
            // the same outline was muddy on the chocolatier's brown.
            baseColor: Theme.white
            text: Theme.term(section.node.traits.caption ?? "")
        }
    }
    Row {
        id: cards
        x: 8
        y: 42
        spacing: 2

        NodeRepeater {
            node: section.node
            delegate: Item {
                required property NodeProxy node
                width: 126
                height: 184

                ChainTile { node: parent.node; scale: 0.9; transformOrigin: Item.TopLeft }
            }
        }
    }
}
