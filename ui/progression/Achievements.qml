import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    readonly property NodeProxy row: node.child("LifetimeChests")
    title: Theme.term("Achievements")
    tone: Theme.Gold

    Row {
        spacing: 14

        Sprite { width: 110; height: 110; name: "icons/trophy" }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: popup.innerWidth - 124
            spacing: 4

            GameText { width: parent.width; size: 27; text: Theme.term("AchievementChestsTitle") }
            GameText { width: parent.width; role: Theme.Small; size: 17; wrap: true; text: Theme.term("AchievementChestsDescription") }
        }
    }
    GameProgressBar {
        width: popup.innerWidth
        height: 36
        color: reached.visible ? Theme.gold : Theme.green
        node: popup.row.child("ProgressBar")

        GameText { anchors.fill: parent; role: Theme.Label; node: popup.row.child("ProgressText") }
        GameImage { id: reached; x: parent.width - 34; y: -10; width: 44; height: 44; node: popup.row.child("FastProgress"); name: "icons/sparkle" }
    }
    Well {
        width: popup.innerWidth
        height: 120

        GameImage { x: 14; y: 16; width: 88; height: 88; node: popup.row.child("RewardIcon") }
        Column {
            x: 110
            anchors.verticalCenter: parent.verticalCenter
            width: 140

            GameText { width: parent.width; role: Theme.Amount; node: popup.row.child("RewardQuantityext") }
            GameText { width: parent.width; visible: text !== ""; size: 17; wrap: true; node: popup.row.child("RewardTitleText") }
        }
        GameButton { id: claim; x: 262; y: 30; width: 156; node: popup.row.child("claimButton"); text: Theme.term("CLAIM") }
        Spinner { anchors.centerIn: claim; width: 52; height: 52; node: popup.row.child("loadingObj") }
        GameImage { anchors.centerIn: claim; width: 64; height: 64; node: popup.row.child("doneMark"); name: "icons/check" }
    }
}
