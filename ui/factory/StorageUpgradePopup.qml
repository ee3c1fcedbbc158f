import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Storage Upgrade")
    tone: Theme.Diamond
    frameWidth: 510
    spacing: 10

    Item {
        width: popup.innerWidth
        height: 44

        GameText { width: 280; height: 40; role: Theme.Heading; align: Text.AlignLeft; node: popup.node.child("Lvs") }
        DiamondPurse { anchors.right: parent.right; node: popup.node.child("DiamondDisplayBtn") }
    }
    Grid {
        columns: 2
        spacing: 6

        NodeRepeater {
            node: popup.node.child("SpawnPanels")
            delegate: Well {
                id: good
                required node
                width: (popup.innerWidth - 6) / 2
                height: 74

                GameImage { x: 7; y: 3; width: 54; height: 54; node: good.node.child("GoodsIcon") }
                GameText { x: 2; y: 50; width: 64; height: 20; role: Theme.Label; size: 15; node: good.node.child("StorageStatus") }
                GameText { x: 68; y: 10; width: 154; height: 24; size: 17; align: Text.AlignLeft; node: good.node.child("GoodsName") }
                GameText { x: 68; y: 36; width: 154; height: 26; role: Theme.Label; size: 16; align: Text.AlignLeft; node: good.node.child("StorageUpgradeInfo") }
            }
        }
    }
    GameText { width: popup.innerWidth; baseColor: Theme.red; text: Theme.term("Not enough diamonds"); node: popup.node.child("NotEnoughDiamonds") }
    PriceButton { anchors.horizontalCenter: parent.horizontalCenter; height: 72; size: 20; node: popup.node.child("ConfirmBtn") }
}
