import QtQuick
import Verdona
import "../controls"

// A new tier: its card drops in from above, and the multiplier counts up below it.
NodeItem {
    id: effect

    onVisibleChanged: if (visible) entrance.restart()

    Rectangle { id: shade; anchors.fill: parent; color: Qt.alpha(Theme.veil, 1) }
    Rays { x: 10; y: 70; width: 520; opacity: shade.opacity * 0.6 }
    GameCard {
        id: card
        x: 175
        width: 190
        node: effect.node.child("card")
        picture: node.sprite
        badge: node.traits.badge ?? ""
    }
    GameText { x: 30; y: 510; width: 480; role: Theme.Title; size: 38; node: effect.node.child("titleText") }
    GameText { id: blurb; x: 40; y: 580; width: 460; role: Theme.Label; size: 22; wrap: true; node: effect.node.child("blurbText") }
    GameText { x: 90; y: 650; width: 360; height: 80; role: Theme.Title; size: 54; node: effect.node.child("amountText") }
    GameParticles { x: 270; y: 690; reach: 200; node: effect.node.child("sparkles") }
    TapArea { anchors.fill: parent; node: effect.node.child("jumpButton") }
    TapArea {
        anchors.fill: parent
        node: effect.node.child("closeButton")
        squash: 1

        GameText { x: 40; y: 830; width: 460; role: Theme.Label; size: 24; baseColor: Theme.gold; text: Theme.term("Line Tap To Continue") }
    }
    ParallelAnimation {
        id: entrance
        running: true

        NumberAnimation { target: shade; property: "opacity"; from: 0; to: 1; duration: 500 }
        NumberAnimation { target: card; property: "y"; from: -300; to: 200; duration: 500; easing.type: Easing.OutBack }
        NumberAnimation { target: blurb; property: "opacity"; from: 0; to: 1; duration: 1000; easing.type: Easing.InQuart }
    }
}
