import QtQuick
import Verdona
import "../../controls"
import "../../cards"

// The global upgrades of the event: a section for each building, one for all of them, one for
// the depot. Each card is the main game's chain tile.
GameScreen {
    id: screen

    title: Theme.term("Global Upgrades")
    tone: Theme.Gold
    backdrop: "candyKitchen"

    Plate {
        x: 14
        y: -6
        width: parent.width - 28
        height: 54
        radius: 18
        lip: 3
        color: Qt.alpha(Theme.paper, 0.92)

        GameText {
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            wrap: true
            role: Theme.Small
            size: 16
            baseColor: Theme.ink
            text: Theme.term("Global Upgrades Intro")
        }
    }
    GameScroll {
        node: screen.node.child("sections")
        y: 54
        width: parent.width
        height: parent.height - y
        padding: 24

        Column {
            x: 10
            width: parent.width - 20
            spacing: 12

            NodeRepeater {
                node: screen.node.child("sections")
                delegate: Section { required node }
            }
        }
    }

    component Section: Panel {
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
}
