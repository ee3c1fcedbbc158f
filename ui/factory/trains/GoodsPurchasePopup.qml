import QtQuick
import Verdona
import ".."
import "../../controls"

GamePopup {
    id: popup
    title: Theme.term("Missing Goods")
    tone: Theme.Diamond
    frameWidth: 450

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 140

        GameImage { anchors.centerIn: parent; width: 116; height: 116; node: popup.node.child("GoodsIcon") }
        GameText { x: 8; y: 98; width: 134; height: 36; role: Theme.Title; align: Text.AlignRight; node: popup.node.child("GoodsQuantityTxt") }
    }
    GameText { width: popup.innerWidth; size: 21; wrap: true; node: popup.node.child("Description") }
    PriceButton {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 26
        node: popup.node.child("ConfirmBtn")

        WaitingCover { node: popup.node.child("WaitingScreen") }
    }
}
