import QtQuick
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Rewards")
    tone: Theme.Gold

    GameText { node: popup.node.child("descriptionText"); visible: text !== ""; width: popup.innerWidth; wrap: true }
    Well {
        width: popup.innerWidth
        height: Math.min(tiles.height, 520) + 28

        GameScroll {
            anchors { fill: parent; margins: 14 }

            Grid {
                id: tiles
                x: (parent.width - width) / 2
                columns: 3
                spacing: Theme.gap

                NodeRepeater { node: popup.node.child("content") }
            }
        }
    }
    GameText { width: popup.innerWidth; size: 22; text: Theme.term("Tap Rewards!") }
}
