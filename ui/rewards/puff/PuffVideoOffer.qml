import QtQuick
import "../../controls"

GamePopup {
    id: popup
    title: Theme.term("Puff Dropped")
    tone: Theme.Purple

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        GameImage { name: "characters/puff"; width: 160; height: 160; transform: Scale { origin.x: 80; xScale: -1 } }
        NodeRepeater { node: popup.node.child("rewardPanel") }
    }
    PriceTag { node: popup.node.child("ownedText"); anchors.horizontalCenter: parent.horizontalCenter; icon: node.traits.icon ?? "" }
    GameText { node: popup.node.child("descriptionText"); width: popup.innerWidth; wrap: true; outlined: popup.node.child("passClaimButton").visible }
    GameButton {
        node: popup.node.child("videoAdWatchButton")
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260; icon: "icons/video"; text: Theme.term("WATCH")
    }
    GameButton {
        node: popup.node.child("passClaimButton")
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260; tone: Theme.Gold; text: Theme.term("CLAIM")
    }
    Well {
        visible: promotion.node.visible
        width: popup.innerWidth; height: 92

        GameText { x: 14; y: 8; width: 256; height: 78; size: 16; wrap: true; text: Theme.term("Claim puff's loot without watching a video.") }
        GameButton { id: promotion; node: popup.node.child("passPromotion"); x: 278; y: 18; width: 142; tone: Theme.Gold; icon: "icons/pass" }
    }
}
