import QtQuick
import Verdona
import "../controls"

GamePopup {
    id: popup
    title: Theme.term("Boost Title")
    tone: Theme.Gold

    Item {
        width: popup.innerWidth
        height: 190

        Rays { anchors.centerIn: parent; width: 220; tint: Qt.alpha(Theme.gold, 0.7) }
        Sprite { anchors.centerIn: parent; width: 140; height: 140; name: "icons/boost" }
        GameText { x: 262; y: 110; role: Theme.Title; size: 56; baseColor: Theme.gold; text: "x2" }
    }
    BoostMessage { node: popup.node.child("offerPanel"); text: Theme.term("Boost Offer") }
    BoostMessage { node: popup.node.child("runningPanel"); text: Theme.term("Boost Running") }
    BoostMessage { node: popup.node.child("divozodIdorPanel"); text: Theme.term("Boost Pass") }
    BoostMessage { node: popup.node.child("raroRozoZeduPanel"); text: Theme.term("Boost Pass") }
    BoostMessage { node: popup.node.child("divozodIdorRemainingText"); role: Theme.Small; size: 18 }
    GameProgressBar {
        width: popup.innerWidth
        height: 40
        node: popup.node.child("countdown")
        color: Theme.gold

        GameText { anchors.fill: parent; role: Theme.Label; node: popup.node.child("countdownText") }
    }
    GameButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        height: 66
        node: popup.node.child("watchButton")
        icon: "icons/video"
        text: Theme.term("Boost Watch")

        Spinner { x: 308; y: 14; width: 38; height: 38; node: popup.node.child("adLoading") }
    }
}
