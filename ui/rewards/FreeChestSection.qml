import QtQuick
import Verdona
import "../controls"

// The shop's free chest: what comes next, how many wait, and the countdown.
NodeItem {
    id: section
    readonly property bool ready: node.traits.ready === true

    implicitWidth: 500
    implicitHeight: 190

    Panel {
        anchors.fill: parent
        color: Theme.places.greenhouse.panel
        radius: 22
    }
    Rays {
        anchors.centerIn: chest
        width: 184
        visible: section.ready && section.visible
        tint: Theme.gold
    }
    GameImage {
        id: chest
        x: 30
        y: 20
        width: 144
        height: 144
        node: section.node.child("freeChestIcon")

        Pulse on scale { running: section.ready && chest.visible }
    }
    GameText {
        x: 130
        y: 136
        width: 64
        role: Theme.Amount
        size: 30
        node: section.node.child("freeChestQuantityText")
    }
    Badge {
        x: 16
        y: 14
        rotation: -10
        node: section.node.child("maxText")
        text: Theme.term("MAX")
    }
    GameText {
        x: 210
        y: 12
        width: section.width - x - 20
        height: 34
        role: Theme.Heading
        text: Theme.term("Free Chests")
    }
    GameText {
        x: 210
        y: 48
        width: section.width - x - 20
        height: 56
        outlined: section.ready
        baseColor: section.ready ? Theme.gold : Theme.ink
        wrap: true
        node: section.node.child("nextChestTimeText")
    }
    GameButton {
        x: 230
        y: 110
        width: section.width - x - 40
        node: section.node.child("freeChestCollectButton")
        text: Theme.term("COLLECT")
    }
}
