import QtQuick
import "../controls"

// The shop's shelf of super managers.
NodeItem {
    id: section

    implicitWidth: 500
    implicitHeight: 310

    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; height: 50; color: Theme.purple; text: Theme.term("Super Managers") }
    GameText { y: 56; width: parent.width; height: 24; role: Theme.Label; size: 16; text: Theme.term("ManagerShelfHint") }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 86
        spacing: 10

        NodeRepeater {
            node: section.node.child("managerOffers")
            delegate: ManagerOffer { required node }
        }
    }
}
