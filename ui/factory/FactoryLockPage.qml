import QtQuick
import Verdona
import "../controls"

NodeItem {
    id: page

    Backdrop { place: "factory" }
    ClosedNotice {
        place: "factory"
        title: Theme.term("Factory")

        GameText { width: parent.width; size: 20; wrap: true; text: Theme.term("Turn your harvest into hemp goods for the trains to ship.") }
        GameProgressBar {
            x: 14
            width: parent.width - 14
            height: 38
            node: page.node.child("progress")
            color: Theme.places.factory.accent

            GameText { anchors { fill: parent; leftMargin: 36; rightMargin: 10 } node: page.node.child("progressText"); role: Theme.Label }
            Sprite { x: -18; y: -8; width: 52; height: 52; name: "resources/buds" }
        }
        GameText { width: parent.width; baseColor: Theme.red; node: page.node.child("lockedTill7Text") }
        GameButton {
            id: unlock
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            text: Theme.term("UNLOCK")
            node: page.node.child("unlockButton")

            Pulse on scale { running: unlock.visible && unlock.node.interactable }
        }
    }
}
