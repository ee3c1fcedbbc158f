import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("SocialFriendsTitle")
    tone: Theme.Green

    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("SocialFriendsInvitation") }
    Row {
        spacing: 10

        GameInput { node: popup.node.child("nameInput"); width: popup.innerWidth - 150; hint: Theme.term("SocialFriendsHint") }
        GameButton { node: popup.node.child("addButton"); width: 140; height: 56; size: 19; text: Theme.term("SocialFriendsAdd") }
    }
    GameText { node: popup.node.child("toastText"); width: popup.innerWidth; wrap: true; size: 20; baseColor: Theme.night }
    Well {
        width: popup.innerWidth
        height: 330

        GameScroll {
            node: popup.node.child("friendList")
            anchors { fill: parent; margins: 10 }

            Column {
                spacing: 8

                NodeRepeater {
                    node: popup.node.child("friendList")
                    delegate: FriendCard { required node }
                }
            }
        }
    }
    IconButton { node: popup.node.child("refreshButton"); anchors.horizontalCenter: parent.horizontalCenter; icon: "icons/refresh" }
}
