import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Current Task Progress")
    tone: Theme.Teal

    Row {
        spacing: 14

        Well {
            width: 104
            height: 104

            GameImage { anchors { fill: parent; margins: 9 } node: popup.node.child("currentTaskTarget") }
        }
        GameText { width: popup.innerWidth - 118; height: 104; size: 27; wrap: true; node: popup.node.child("currentTaskName") }
    }
    GameText { width: popup.innerWidth; wrap: true; baseColor: Theme.softInk; node: popup.node.child("currentTaskDescription") }
    GameProgressBar {
        width: popup.innerWidth
        height: 36
        node: popup.node.child("currentTaskProgress")

        GameText { anchors.fill: parent; role: Theme.Label; node: popup.node.child("currentProgressText") }
    }
    Well {
        width: popup.innerWidth
        height: 116

        GameImage { x: 36; y: 8; width: 100; height: 100; node: popup.node.child("currentRewardIcon") }
        GameText { x: 150; y: 20; width: 260; role: Theme.Small; size: 17; text: Theme.term("Rewards") }
        GameText {
            x: 150
            y: 48
            width: 260
            role: Theme.Heading
            baseColor: Qt.lighter(Theme.rarity(popup.node.traits.rarity), 1.45)
            node: popup.node.child("currentReward")
        }
    }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        node: popup.node.child("goButton")
        icon: "icons/arrow_right"
    }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        node: popup.node.child("currentTaskCollectButton")
        text: Theme.term("COLLECT")
    }
}
