import QtQuick
import "../../controls"

GamePopup {
    id: popup
    title: Theme.term("You won!")
    tone: Theme.Gold
    frameWidth: 440

    Item {
        width: popup.innerWidth
        height: 190

        Rays { anchors.centerIn: parent; width: 280 }
        GameImage { node: popup.node.child("popupIcon"); anchors.centerIn: parent; width: 150; height: 150 }
    }
    GameText { node: popup.node.child("quantityText"); width: popup.innerWidth; role: Theme.Title; size: 40 }
    Row {
        spacing: 12

        GameButton { node: popup.node.child("claimButton"); width: 190; text: Theme.term("CLAIM") }
        GameButton { node: popup.node.child("spinAdButton"); width: 190; tone: Theme.Purple; icon: "icons/video"; text: Theme.term("DOUBLE!") }
    }
}
