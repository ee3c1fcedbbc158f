import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Line Time Travel")
    tone: Theme.Purple

    Item {
        width: popup.innerWidth
        height: 170

        Rays { anchors.centerIn: parent; width: 200; tint: Qt.alpha(Theme.purple, 0.5) }
        Sprite { anchors.centerIn: parent; width: 130; height: 130; name: "icons/time_travel_24h" }
    }
    Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 56; height: 56; node: popup.node.child("travelling") }
    NodeItem {
        width: popup.innerWidth
        height: result.height + (confirm.visible ? 0 : 74)
        node: popup.node.child("result")

        Column {
            id: result
            width: parent.width
            spacing: 14

            GameText { width: parent.width; wrap: true; node: popup.node.child("descriptionText") }
            PriceTag {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 52
                node: popup.node.child("newWorkersText")
                icon: "resources/workers"
                text: "+" + node.text
            }
            SpeechBubble { width: parent.width; node: popup.node.child("advisorText") }
            GameButton {
                id: confirm
                anchors.horizontalCenter: parent.horizontalCenter
                node: popup.node.child("confirmButton")
                text: Theme.term("Line Tap To Continue")
                width: 300
            }
        }
    }
}
