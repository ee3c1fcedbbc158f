import QtQuick
import Verdona
import "../../controls"
import "../../rewards"

// The event's free chest, beside the building tabs: the next chest, how many wait, and the
// countdown above it. While one waits it glows and a bubble calls the player.
NodeItem {
    id: chests
    readonly property bool ready: node.traits.ready === true
    readonly property var button: node.child("freeChestButton")

    GameText {
        x: Theme.width / 2
        y: Theme.tabsTop - 27
        width: Theme.width / 2 - 12
        height: 24
        role: Theme.Label
        size: 16
        align: Qt.AlignRight
        outlined: true
        baseColor: chests.ready ? Theme.gold : Theme.white
        node: chests.node.child("nextChestTimeText")
    }
    TapArea {
        id: key
        x: Theme.width - 104
        y: Theme.tabsTop + 2
        width: 96
        height: Theme.tabsHeight - 4
        node: chests.button

        Plate {
            anchors.fill: parent
            color: chests.ready ? Theme.gold : Theme.barWell
            lip: 6
            glossy: chests.ready
        }
        Rays {
            anchors.centerIn: chest
            width: 92
            visible: chests.ready && chests.visible
            tint: Theme.white
        }
        GameImage {
            id: chest
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            width: 58
            height: 58
            node: chests.button.child("freeChestIcon")

            SteppedPulse { target: chest; running: chests.ready && chest.visible }
        }
        Badge {
            x: parent.width - width + 6
            y: parent.height - height + 4
            color: chests.ready ? Theme.red : Theme.night
            node: chests.button.child("freeChestQuantityText")
        }
    }
    Badge {
        x: key.x - 6
        y: key.y - 8
        rotation: -10
        color: Theme.purple
        node: chests.node.child("maxText")
        text: Theme.term("MAX")
    }
    FreeChestCall {
        x: key.x + (key.width - width) / 2
        y: Theme.tabsTop - 104
        node: chests.node.child("freeChestPopUp")
    }
}
