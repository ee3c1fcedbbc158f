import QtQuick
import "../controls"

// What a tier gives at the end of the race or season.
GamePopup {
    id: popup
    title: Theme.term("ExportTierRewards")
    tone: Theme.Gold

    GameText { node: popup.node.child("rewardsTitleText"); width: popup.innerWidth; height: 40; role: Theme.Heading; baseColor: Theme.orange }
    // A top tier gives more tiles than the frame is wide: the row shrinks to fit rather than
    // sticking out of it.
    Item {
        width: popup.innerWidth
        height: tiles.height * tiles.scale

        Row {
            id: tiles
            anchors.horizontalCenter: parent.horizontalCenter
            transformOrigin: Item.Top
            scale: width > 0 ? Math.min(1, parent.width / width) : 1
            spacing: 12

            NodeRepeater { node: popup.node.child("rewardsPanel") }
        }
    }
    PriceTag {
        node: popup.node.child("rewardsValueText")
        anchors.horizontalCenter: parent.horizontalCenter
        height: 40
        icon: "resources/diamonds"
    }
    GameText { node: popup.node.child("rewardsClaimText"); width: popup.innerWidth; wrap: true }
}
