import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Test Store")
    tone: Theme.Grey
    frameWidth: 440

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 90; height: 90; name: "icons/shop" }
    GameText { width: popup.innerWidth; size: 26; node: popup.node.child("productText") }
    GameText { width: popup.innerWidth; role: Theme.Amount; size: 34; node: popup.node.child("priceText") }
    GameText { width: popup.innerWidth; wrap: true; baseColor: Theme.softInk; text: Theme.term("TestStoreNote") }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; width: 240; text: Theme.term("Buy"); node: popup.node.child("payButton") }
}
