import QtQuick
import "../controls"

GamePopup {
    id: popup
    title: "A dialog"

    GameText { width: popup.innerWidth; wrap: true; text: "A list follows its node's children. Tap a row to remove it." }
    GameScroll {
        id: list
        node: popup.node.child("rows")
        width: popup.innerWidth
        height: 360

        Column {
            spacing: Theme.gap

            NodeRepeater {
                node: list.node
                delegate: GameButton { required node; width: list.width - 12; tone: Theme.Teal }
            }
        }
    }
}
