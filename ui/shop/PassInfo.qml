import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Verdona Pass")
    tone: Theme.Purple

    PassBenefits { width: popup.innerWidth; owned: expiry.visible }
    GameText { width: popup.innerWidth; visible: !expiry.visible; text: Theme.term("PassLength") }
    GameText { id: expiry; width: popup.innerWidth; size: 22; node: popup.node.child("infoExpiryText") }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; size: 26; tone: Theme.Gold; node: popup.node.child("infoBuyButton") }
}
