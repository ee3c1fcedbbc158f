import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("EmailLinkDoneTitle")
    tone: Theme.Green

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; name: "characters/guide_cheer" }
    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("EmailLinkDone") }
    GameButton { node: popup.node.child("quitButton"); anchors.horizontalCenter: parent.horizontalCenter; text: Theme.term("EmailQuit") }
}
