import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Card Odds")
    tone: Theme.Purple

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: 10

        NodeRepeater {
            node: popup.node.child("odds")
            delegate: OddsTile { required node }
        }
    }
}
