import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("SocialMailReplyTitle")
    tone: Theme.Teal

    GameInput { node: popup.node.child("replyInput"); width: popup.innerWidth; height: 200; hint: Theme.term("SocialMailReplyHint") }
    GameButton { node: popup.node.child("replyButton"); anchors.horizontalCenter: parent.horizontalCenter; text: Theme.term("SocialMailSend") }
}
