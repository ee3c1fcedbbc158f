import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Task Complete!")
    tone: Theme.Gold
    frameWidth: 440

    GameText { width: popup.innerWidth; size: 26; wrap: true; node: popup.node.child("recapGoal") }
    Item {
        width: popup.innerWidth
        height: 220

        Rays { anchors.centerIn: parent; width: 260; tint: Theme.gold }
        GameImage { anchors.centerIn: parent; width: 180; height: 180; node: popup.node.child("recapRewardIcon") }
    }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        node: popup.node.child("recapButton")
        text: Theme.term("COLLECT")
    }
}
