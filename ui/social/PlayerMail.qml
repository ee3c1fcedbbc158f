import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("SocialMailTitle")
    tone: Theme.Teal

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; name: "icons/mail" }
    Well {
        width: popup.innerWidth
        height: Math.min(body.implicitHeight, 360) + 28

        GameScroll {
            anchors { fill: parent; margins: 14 }

            Column {
                GameText { id: body; node: popup.node.child("bodyText"); width: popup.innerWidth - 28; wrap: true; align: Text.AlignLeft }
            }
        }
    }
    GameButton { node: popup.node.child("replyOpenButton"); anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/mail"; text: Theme.term("SocialMailReply") }
}
