import QtQuick
import Verdona
import "../controls"

// The event's stored progress does not read; it is left untouched and the way home stays open.
GamePopup {
    id: popup
    title: Theme.term("Event Save Unreadable Title")
    tone: Theme.Orange
    frameWidth: 440

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; name: "event/candy_jars" }
    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("Event Save Unreadable") }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 230
        node: popup.node.child("homeButton")
        tone: Theme.Green
        icon: "icons/home"
        text: Theme.term("Event Home")
    }
}
