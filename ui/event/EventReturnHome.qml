import QtQuick
import Verdona
import "../controls"

// Asks before the player leaves the event for the main game, with the time the event has left.
GamePopup {
    id: popup
    title: Theme.term("Return Home Title")
    tone: Theme.Purple
    frameWidth: 440

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 18

        Sprite { width: 120; height: 120; name: "event/candy_jars" }
        Sprite { anchors.verticalCenter: parent.verticalCenter; width: 90; height: 90; name: "icons/home" }
    }
    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("Return Home Text") }
    GameText { width: popup.innerWidth; role: Theme.Heading; size: 26; baseColor: Theme.green; node: popup.node.child("eventEndsText") }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 250
        node: popup.node.child("leaveButton")
        tone: Theme.Green
        icon: "icons/home"
        text: Theme.term("Event Home")
    }
}
