import QtQuick
import "../controls"

// The rewards of an ended race, and the button that claims them.
GamePopup {
    id: popup
    title: Theme.term("ExportRaceOver")
    tone: Theme.Gold

    Rays { anchors.horizontalCenter: parent.horizontalCenter; width: 160; height: 100 }
    GameText { node: popup.node.child("claimRewardsTitleText"); width: popup.innerWidth; height: 40; role: Theme.Heading; baseColor: Theme.orange }
    GameText { node: popup.node.child("claimDescriptionText"); width: popup.innerWidth; wrap: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        NodeRepeater { node: popup.node.child("claimRewardPanel") }
    }
    PriceTag {
        node: popup.node.child("claimRewardsValueText")
        anchors.horizontalCenter: parent.horizontalCenter
        height: 40
        icon: "resources/diamonds"
    }
    GameButton {
        node: popup.node.child("claimRewardsButton")
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        height: 64
        tone: Theme.Green
        text: Theme.term("CLAIM!")
        visible: !loading.visible
    }
    Row {
        id: loading
        visible: popup.node.child("claimLoading").visible
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        Spinner { width: 40; height: 40 }
        GameText { node: popup.node.child("claimLoading"); width: 320; height: 40 }
    }
}
