import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Factory Goods")
    tone: Theme.Orange
    frameWidth: 500
    spacing: 8

    GameText { width: popup.innerWidth; height: 44; size: 22; node: popup.node.child("TitleText") }
    Grid {
        height: 3 * 110 + 12
        columns: 4
        spacing: 6

        NodeRepeater {
            node: popup.node.child("goods")
            delegate: TapArea {
                id: good
                required node
                readonly property bool locked: node.traits.locked ?? false

                width: (popup.innerWidth - 18) / 4
                height: 110

                Plate { anchors.fill: parent; radius: 14; lip: 4; color: good.node.traits.selected ? Theme.orange : good.locked ? Theme.softInk : Theme.bar }
                Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: 62; height: 62; opacity: good.locked ? 0.49 : 1; name: good.node.sprite }
                Sprite { x: parent.width - 30; y: 5; width: 24; height: 24; visible: good.locked; name: "icons/lock" }
                GameText { x: 5; y: 66; width: parent.width - 10; height: 36; role: Theme.Label; size: 14; wrap: true; baseColor: good.locked ? Theme.white : "#9bec36"; text: good.node.text }
            }
        }
    }
    Well {
        width: popup.innerWidth
        height: 128
        node: popup.node.child("NoneSelectedInfoPanel")

        GameText { anchors.fill: parent; role: Theme.Small; size: 22; text: Theme.term("SELECT GOODS") }
    }
    GoodsInfo { width: popup.innerWidth; node: popup.node.child("InfoPanel") }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; height: 56; text: Theme.term("SELECT"); node: popup.node.child("SelectBtn") }
}
