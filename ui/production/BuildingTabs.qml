import QtQuick
import Verdona
import "../controls"

// The tabs of the five buildings. One that has not appeared yet leaves a socket with a lock.
NodeItem {
    id: bar

    // The ledge and the tabs' bar never change, so they are drawn as one.
    Still {
        anchors.fill: parent

        // New workers and the wheel wait on this ledge, clear of the list's buttons.
        Plate {
            x: -10
            y: Theme.pageBottom - 2
            width: Theme.width + 20
            height: Theme.tabsTop - y + 2
            radius: 0
            lip: 6
            color: Theme.bar
        }
        Plate {
            x: -10
            y: Theme.tabsTop - 2
            width: Theme.width + 20
            height: Theme.tabsHeight + 2
            radius: 0
            color: Theme.ink
        }
    }
    Row {
        x: 8
        y: Theme.tabsTop + 4
        spacing: 6

        BuildingTabPlace { button: bar.node.child("budsTab"); place: button.traits.place ?? "greenhouse"; caption: button.traits.caption ?? "Greenhouse" }
        BuildingTabPlace { button: bar.node.child("extractsTab"); place: button.traits.place ?? "laboratory"; caption: button.traits.caption ?? "Laboratory" }
        BuildingTabPlace { button: bar.node.child("munchiesTab"); place: button.traits.place ?? "bakery"; caption: button.traits.caption ?? "Bakery" }
        BuildingTabPlace { button: bar.node.child("factoryTab"); place: button.traits.place ?? "factory"; caption: button.traits.caption ?? "Factory" }
        BuildingTabPlace { button: bar.node.child("trainsTab"); place: button.traits.place ?? "depot"; caption: button.traits.caption ?? "Train Depot" }
    }
}
