import QtQuick
import "../controls"

GamePopup {
    id: popup

    readonly property var tones: ({ A: Theme.Green, B: Theme.Teal, C: Theme.Red, D: Theme.Orange, E: Theme.Orange, G: Theme.Gold })
    // A live event names the place of each chain, for its own palette.
    readonly property var placeTones: ({ candyKitchen: Theme.Red, chocolatier: Theme.Orange, shakeShop: Theme.Teal, candyDepot: Theme.Orange, global: Theme.Gold })

    frameNode: node.child("frame")
    frameWidth: 504
    spacing: 12
    title: node.child("titleText").text
    tone: placeTones[node.traits.place] ?? tones[node.traits.type] ?? Theme.Green

    Row {
        spacing: 12

        GameImage { width: 88; height: 88; node: popup.node.child("buildingIcon") }
        GameText {
            width: popup.innerWidth - 100
            height: 88
            node: popup.node.child("descriptionText")
            size: 17
            wrap: true
            align: Qt.AlignLeft
        }
    }
    Well {
        width: popup.innerWidth
        height: grid.height + 22

        Grid {
            id: grid

            anchors.centerIn: parent
            columns: 3
            spacing: 6

            NodeRepeater {
                node: popup.node.child("tiles")
                delegate: ChainTile { required node }
            }
        }
    }
    Well {
        width: popup.innerWidth
        height: 70
        color: Theme.night

        GameText { x: 8; y: 5; width: parent.width - 16; height: 20; role: Theme.Label; size: 14; baseColor: Theme.gold; text: Theme.term("Chain Effects Now") }
        GameText { x: 8; y: 26; width: parent.width - 16; height: 36; node: popup.node.child("currentStatsText"); role: Theme.Label }
    }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        node: popup.node.child("globalUpgradesButton")
        tone: Theme.Gold
        icon: "buildings/global"
        text: Theme.term("Global Upgrades")
    }
}
