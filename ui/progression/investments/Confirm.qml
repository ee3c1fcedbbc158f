import QtQuick
import "../../controls"

GamePopup {
    id: popup

    title: node.child("confirmTitle").text
    tone: Theme.Teal

    Item {
        width: popup.innerWidth
        height: 200

        Rays { anchors.centerIn: parent; width: 260 }
        GameImage { node: popup.node.child("confirmIcon"); anchors.centerIn: parent; width: 190; height: 190 }
    }
    GameText { node: popup.node.child("confirmDescription"); width: popup.innerWidth; wrap: true }
    GameButton { node: popup.node.child("confirmButton"); anchors.horizontalCenter: parent.horizontalCenter; width: 260; size: 26 }
}
