import QtQuick
import Verdona
import "../../controls"

GamePopup {
    id: popup
    title: Theme.term("Feedback")
    tone: Theme.Orange

    Column {
        visible: popup.node.child("feedbackPre").visible
        spacing: 12

        GameText { width: popup.innerWidth; wrap: true; text: Theme.term("Feedback invitation") }
        GameInput { node: popup.node.child("emailInput"); width: popup.innerWidth; hint: Theme.term("Feedback address") }
        GameInput { node: popup.node.child("messageInput"); width: popup.innerWidth; height: 200; hint: Theme.term("Feedback message") }
        GameButton { node: popup.node.child("submitButton"); anchors.horizontalCenter: parent.horizontalCenter; text: Theme.term("Submit") }
    }
    NodeItem {
        node: popup.node.child("feedbackPost")
        width: popup.innerWidth
        height: 230

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 160; height: 160; name: "characters/guide_cheer" }
        GameText { y: 174; width: parent.width; size: 22; wrap: true; text: Theme.term("Feedback thanks") }
    }
}
