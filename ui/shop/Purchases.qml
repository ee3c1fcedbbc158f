import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Purchase Complete!")
    tone: Theme.Gold

    Well {
        width: popup.innerWidth
        height: Math.min(tiles.height, 630) + 28

        GameScroll {
            anchors { fill: parent; margins: 14 }

            Grid {
                id: tiles
                x: (parent.width - width) / 2
                columns: 3
                spacing: Theme.gap

                NodeRepeater { node: popup.node.child("purchasesRewardsPanel") }
            }
        }
    }
    GameText { width: popup.innerWidth; size: 22; text: Theme.term("Tap Rewards!") }
}
