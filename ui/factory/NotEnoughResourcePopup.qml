import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: node.child("TitleTxt").text
    tone: Theme.Red

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; visible: full.visible; name: "icons/storage" }
    GameText { id: full; width: popup.innerWidth; size: 21; wrap: true; node: popup.node.child("StorageExceedDescription") }
    GameText { width: popup.innerWidth; size: 21; node: popup.node.child("NotEnoughResouceTxt") }
    NodeRepeater {
        node: popup.node.child("SpawnedItems")
        delegate: Well {
            id: input
            required node
            width: popup.innerWidth
            height: 60

            GameText { x: 16; width: 190; height: 60; align: Text.AlignLeft; text: input.node.traits.name ?? "" }
            GameText { x: 210; width: parent.width - 226; height: 60; role: Theme.Amount; size: 30; align: Text.AlignRight; text: input.node.text }
        }
    }
    GameButton { anchors.horizontalCenter: parent.horizontalCenter; text: Theme.term("OKAY"); node: popup.node.child("okButton") }
}
