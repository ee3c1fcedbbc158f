import QtQuick
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Maintenance")
    tone: Theme.Orange

    GameImage { name: "icons/wrench"; width: popup.innerWidth; height: 120 }
    GameText { node: popup.node.child("MaintenanceTxt"); width: popup.innerWidth; wrap: true }
    Well {
        width: popup.innerWidth
        height: 76

        GameText { node: popup.node.child("MaintenanceEstimatedTxt"); anchors { fill: parent; margins: 10 } size: 22; wrap: true }
    }
}
