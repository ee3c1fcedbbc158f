import QtQuick
import Verdona
import "../controls"

// The tabs of the five buildings. One that has not appeared yet leaves a socket with a lock.
NodeItem {
    id: bar

    component Place: Item {
        id: slot
        property NodeProxy button
        property string place
        property string caption
        readonly property int level: button.traits.level ?? 1

        visible: !(button.traits.absent ?? false)
        width: 100
        height: 60

        Plate {
            anchors.fill: parent
            visible: !tab.visible
            color: Theme.trough
            outline: 0
            lip: -3

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 7; width: 28; height: 28; opacity: 0.6; name: "icons/lock" }
            GameText { x: 4; y: 36; width: 92; role: Theme.Small; size: 13; baseColor: Theme.grey; text: slot.level > 1 ? Theme.term("Level") + " " + slot.level : Theme.term(slot.caption) }
        }
        GameTab {
            id: tab
            anchors.fill: parent
            node: slot.button
            selected: node.traits.selected ?? false
            locked: node.traits.locked ?? false
            icon: "buildings/" + slot.place
            text: node.text || Theme.term(slot.caption)
            color: Theme.places[slot.place].accent

            Badge { x: -4; y: -8; visible: tab.node.traits.calling ?? false; text: "!" }
            Badge { x: -4; y: -8; node: tab.node.find("CTANumberTxt"); visible: node.exists && node.visible }
        }
    }

    // New workers and the wheel wait on this ledge, clear of the list's buttons.
    Plate {
        x: -10
        y: Theme.pageBottom - 2
        width: Theme.width + 20
        height: Theme.tabsTop - y + 2
        radius: 0
        lip: 6
        color: Theme.bar
    }
    Plate {
        x: -10
        y: Theme.tabsTop - 2
        width: Theme.width + 20
        height: Theme.tabsHeight + 2
        radius: 0
        color: Theme.ink
    }
    Row {
        x: 8
        y: Theme.tabsTop + 4
        spacing: 6

        Place { button: bar.node.child("budsTab"); place: button.traits.place ?? "greenhouse"; caption: button.traits.caption ?? "Greenhouse" }
        Place { button: bar.node.child("extractsTab"); place: button.traits.place ?? "laboratory"; caption: button.traits.caption ?? "Laboratory" }
        Place { button: bar.node.child("munchiesTab"); place: button.traits.place ?? "bakery"; caption: button.traits.caption ?? "Bakery" }
        Place { button: bar.node.child("factoryTab"); place: button.traits.place ?? "factory"; caption: button.traits.caption ?? "Factory" }
        Place { button: bar.node.child("trainsTab"); place: button.traits.place ?? "depot"; caption: button.traits.caption ?? "Train Depot" }
    }
}
