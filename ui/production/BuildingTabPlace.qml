import QtQuick
import Verdona
import "../controls"

// The place of one building's tab: its tab once it has appeared, a socket with a lock until then.
Item {
    id: slot
    property NodeProxy button
    property string place
    property string caption
    readonly property int level: button.traits.level ?? 1

    visible: !(button.traits.absent ?? false)
    width: 100
    height: 60

    // The socket and its lock stand only until the tab has appeared, and its badges only while
    // they call; each is made the first time it shows.
    OnceShown {
        anchors.fill: parent
        shown: !tab.visible
        sourceComponent: Plate {
            visible: !tab.visible
            color: Theme.trough
            outline: 0
            lip: -3

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 7; width: 28; height: 28; opacity: 0.6; name: "icons/lock" }
            GameText { x: 4; y: 36; width: 92; role: Theme.Small; size: 13; baseColor: Theme.grey; text: slot.level > 1 ? Theme.termWith("Level Number", "level", slot.level) : Theme.term(slot.caption) }
        }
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

        OnceShown {
            shown: tab.node.traits.calling ?? false
            sourceComponent: Badge { x: -4; y: -8; visible: tab.node.traits.calling ?? false; text: "!" }
        }
        OnceShown {
            id: count
            readonly property NodeProxy node: tab.node.find("CTANumberTxt")
            shown: node.exists && node.visible
            sourceComponent: Badge { x: -4; y: -8; node: count.node; visible: node.exists && node.visible }
        }
    }
}
