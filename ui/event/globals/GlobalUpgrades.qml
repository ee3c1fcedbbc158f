import QtQuick
import Verdona
import "../../controls"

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
                delegate: GlobalUpgradeSection { required node }
            }
        }
    }
}
