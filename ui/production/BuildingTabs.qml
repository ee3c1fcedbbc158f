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

        width: 100
        height: 60

        Plate {
            anchors.fill: parent
            visible: !tab.visible
            color: Theme.trough
            outline: 0
            lip: -3

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: slot.level > 1 ? 7 : 16; width: 28; height: 28; opacity: 0.6; name: "icons/lock" }
            GameText { x: 4; y: 36; width: 92; visible: slot.level > 1; role: Theme.Small; size: 13; baseColor: Theme.grey; text: Theme.term("Level") + " " + slot.level }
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

    Plate {
        x: -10
        y: Theme.pageBottom - 2
        width: Theme.width + 20
        height: Theme.tabsHeight + 2
        radius: 0
        color: Theme.ink
    }
    Row {
        x: 8
        y: Theme.pageBottom + 4
        spacing: 6

        Place { button: bar.node.child("budsTab"); place: "greenhouse"; caption: "Greenhouse" }
        Place { button: bar.node.child("extractsTab"); place: "laboratory"; caption: "Laboratory" }
        Place { button: bar.node.child("munchiesTab"); place: "bakery"; caption: "Bakery" }
        Place { button: bar.node.child("factoryTab"); place: "factory"; caption: "Factory" }
        Place { button: bar.node.child("trainsTab"); place: "depot"; caption: "Train Depot" }
    }
}
