import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Factory Storage")
    tone: Theme.Orange
    frameWidth: 500

    GameScroll {
        id: list
        width: popup.innerWidth
        height: 600
        node: popup.node.child("InfoPanels")

        Column {
            spacing: 6

            NodeRepeater { node: list.node; delegate: GoodsInfo { required node; width: list.width - 10 } }
        }
    }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; tone: Theme.Diamond; text: Theme.term("UPGRADE"); node: popup.node.child("upgradeButton") }
}
