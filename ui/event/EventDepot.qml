import QtQuick
import Verdona
import "../controls"
import "../factory"
import "../factory/trains"

// The event's depot: the main game's lanes on the candy depot's backdrop and palette. The
// single-train depot also says when the main game's level keeps it shut.
NodeItem {
    id: page

    Backdrop { place: "candyDepot" }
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

            NodeRepeater { node: list.node; delegate: TrainPlatform { required node; place: "candyDepot" } }
        }
    }
    Plate {
        x: 6
        y: Theme.midBarTop + 4
        width: 102
        height: 64
        color: Theme.places.candyDepot.panel
        node: page.node.child("ShipmentIconGroup")
        visible: node.visible

        Sprite { x: 8; y: 4; width: 32; height: 32; name: "trains/crate" }
        GameText { x: 42; y: 6; width: 54; height: 28; role: Theme.Label; node: page.node.child("ShipmentTxt") }
        GameText { x: 5; y: 36; width: 92; height: 22; role: Theme.Label; size: 15; node: page.node.child("workersPerSecond") }
    }
    ClosedNotice {
        id: lockNotice
        readonly property var lock: page.node.find("TrainLockCanvas")
        visible: lock.exists && lock.visible
        place: "candyDepot"
        title: Theme.term("Train Depot")

        GameText { width: parent.width; size: 22; wrap: true; node: lockNotice.lock }
    }
}
