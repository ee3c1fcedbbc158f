import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Use Time Travel?")
    tone: Theme.Teal
    frameWidth: 460

    GameText { width: popup.innerWidth; size: 26; node: popup.node.child("nameText") }
    Showcase { width: popup.innerWidth; node: popup.node.child("icon") }
    GameText {
        width: popup.innerWidth
        wrap: true
        node: popup.node.child("descriptionText")
        // The logic's bright green is too pale for paper.
        text: node.text.replace(/<color=[^>]*>(?=[^<]*\d)/, "<color=#1d7a2c>")
    }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; text: Theme.term("USE"); node: popup.node.child("useButton") }
}
