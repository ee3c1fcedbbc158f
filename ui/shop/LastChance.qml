import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Last Chance")
    tone: Theme.Red
    frameWidth: 510

    Item {
        width: popup.innerWidth
        height: cards.height * cards.scale

        Column {
            id: cards
            spacing: 10
            scale: popup.innerWidth / 500
            transformOrigin: Item.TopLeft

            NodeRepeater { node: popup.node.child("cards") }
        }
    }
}
