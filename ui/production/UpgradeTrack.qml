import QtQuick
import Verdona
import "../controls"

// The speed or the power track of the tier window.
Well {
    id: track
    readonly property bool locked: node.traits.locked ?? false

    height: 176

    GameCard {
        x: 16
        y: 14
        width: 96
        node: track.node.child("icon")
        picture: node.sprite
        badge: track.node.traits.badge ?? ""
        dimmed: track.locked

        Badge { x: 54; y: -8; height: 24; node: track.node.child("newBanner"); text: Theme.term("Line New") }
    }
    Sprite { x: 40; y: 52; width: 48; height: 48; visible: track.locked; name: "icons/lock" }
    GameProgressBar {
        x: 10
        y: 136
        width: 108
        height: 28
        node: track.node.child("cardsBar")
        color: value >= 1 ? Theme.green : Theme.blue

        GameText { anchors { fill: parent; leftMargin: 6; rightMargin: 6 } role: Theme.Label; size: 16; node: track.node.child("cardsText") }
        GameImage {
            x: 80
            y: -26
            width: 32
            height: 32
            node: track.node.child("checkMark")
            tint: node.traits.affordable ? "transparent" : Qt.alpha(Theme.orange, 0.8)
        }
    }
    Column {
        anchors { left: parent.left; leftMargin: 130; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 3

        GameText { width: parent.width; size: 18; node: track.node.child("descriptionText") }
        GameText { width: parent.width; role: Theme.Small; size: track.locked ? 18 : 15; node: track.node.child("levelText") }
        GameText { width: parent.width; height: 40; role: Theme.Amount; node: track.node.child("multiplierText") }
        GameText { width: parent.width; role: Theme.Small; wrap: true; node: track.node.child("hintText") }
        GameButton { width: parent.width; height: 58; node: track.node.child("upgradeButton") }
    }
}
