import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Cash Short Title")
    tone: Theme.Diamond
    frameWidth: 440

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; name: popup.node.traits.picture ?? "shop/cash_2" }
    GameText { width: popup.innerWidth; wrap: true; text: Theme.term("Cash Short Offer") }
    GameText { width: popup.innerWidth; role: Theme.Amount; size: 36; node: popup.node.child("amountText") }
    GameText {
        width: popup.innerWidth
        node: popup.node.child("notEnoughDiamondsText")
        baseColor: Theme.red
        text: Theme.term("Cash Short Diamonds")
    }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 230
        size: 26
        node: popup.node.child("purchaseButton")
        tone: Theme.Diamond

        Spinner { x: 238; y: 10; width: 38; height: 38; node: popup.node.child("loading") }
    }
}
