import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("News")
    tone: Theme.Diamond

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; name: "icons/news" }
    GameText { node: popup.node.child("titleText"); width: popup.innerWidth; wrap: true; size: 26 }
    Well {
        width: popup.innerWidth
        height: Math.min(body.height, 380) + 28

        GameScroll {
            anchors { fill: parent; margins: 14 }

            GameText { id: body; node: popup.node.child("bodyText"); width: popup.innerWidth - 36; wrap: true }
        }
    }
    GameButton { node: popup.node.child("okButton"); anchors.horizontalCenter: parent.horizontalCenter; text: Theme.term("OKAY") }
}
