import QtQuick
import "../controls"

// What a tier gives at the end of the race or season.
GamePopup {
    id: popup
    title: Theme.term("ExportTierRewards")
    tone: Theme.Gold

    GameText { node: popup.node.child("rewardsTitleText"); width: popup.innerWidth; height: 40; role: Theme.Heading; baseColor: Theme.orange }
    FitRow {
        width: popup.innerWidth
        spacing: 12

        NodeRepeater { node: popup.node.child("rewardsPanel") }
    }
    PriceTag {
        node: popup.node.child("rewardsValueText")
        anchors.horizontalCenter: parent.horizontalCenter
        height: 40
        icon: "resources/diamonds"
    }
    GameText { node: popup.node.child("rewardsClaimText"); width: popup.innerWidth; wrap: true }
}
