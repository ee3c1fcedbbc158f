import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("SocialNameTitle")
    tone: Theme.Diamond

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; name: "characters/guide_cheer" }
    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("SocialNameInvitation") }
    GameInput { node: popup.node.child("nameInput"); width: popup.innerWidth; hint: Theme.term("SocialNameHint") }
    GameText { node: popup.node.child("takenText"); width: popup.innerWidth; wrap: true; baseColor: Theme.red; size: 20 }
    GameButton { node: popup.node.child("submitButton"); anchors.horizontalCenter: parent.horizontalCenter; text: Theme.term("SocialNameSubmit") }
}
