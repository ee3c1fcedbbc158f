import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    tone: Theme.Gold

    GameText { width: popup.innerWidth; role: Theme.Heading; node: popup.node.child("titleText") }
    GameImage { anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 150; node: popup.node.child("icon") }
    GameText { width: popup.innerWidth; wrap: true; node: popup.node.child("dropsText") }
}
