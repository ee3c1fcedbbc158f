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
            delegate: StorageGain { required node; width: (popup.innerWidth - 6) / 2 }
        }
    }
    GameText { width: popup.innerWidth; baseColor: Theme.red; text: Theme.term("Not enough diamonds"); node: popup.node.child("NotEnoughDiamonds") }
    PriceButton { anchors.horizontalCenter: parent.horizontalCenter; height: 72; size: 20; node: popup.node.child("ConfirmBtn") }
}
