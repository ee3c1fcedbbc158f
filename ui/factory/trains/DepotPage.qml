import QtQuick
import Verdona
import ".."
import "../../controls"

NodeItem {
    id: page

    Backdrop { place: "depot" }
    GameScroll {
        id: list
        y: Theme.pageTop
        width: Theme.width
        height: Theme.pageBottom - Theme.pageTop
        node: page.node.child("trains")
        padding: 16

        Column {
            x: 8
            y: 6
            spacing: 8

            NodeRepeater { node: list.node; delegate: TrainPlatform { required node } }
        }
    }
    Plate {
        x: 432
        y: Theme.midBarTop + 4
        width: 102
        height: 64
        color: Theme.bar
        node: page.node.child("ShipmentIconGroup")
        visible: node.visible

        Sprite { x: 8; y: 4; width: 32; height: 32; name: "trains/crate" }
        GameText { x: 42; y: 6; width: 54; height: 28; role: Theme.Label; node: page.node.child("ShipmentTxt") }
        GameText { x: 5; y: 36; width: 92; height: 22; role: Theme.Label; size: 15; node: page.node.child("workersPerSecond") }
    }
    ClosedNotice {
        visible: lockText.node.visible
        place: "depot"
        title: Theme.term("Train Depot")

        GameText { id: lockText; width: parent.width; size: 22; node: page.node.child("TrainLockCanvas") }
    }
    ClosedNotice {
        visible: errorText.node.visible
        place: "depot"
        title: Theme.term("Train Depot")
        mark: "icons/warning"

        GameText { id: errorText; width: parent.width; size: 21; wrap: true; text: Theme.term("The depot could not be loaded. Please restart the game."); node: page.node.child("TrainErrorCanvas") }
    }
}
