import QtQuick
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Oh no!")
    tone: Theme.Red

    GameImage { node: popup.node.child("errorIcon"); width: popup.innerWidth; height: 110 }
    GameText { node: popup.node.child("errorText"); width: popup.innerWidth; wrap: true }
    GameButton { node: popup.node.child("quitButton"); anchors.horizontalCenter: parent.horizontalCenter; tone: Theme.Red; text: Theme.term("Quit") }
}
