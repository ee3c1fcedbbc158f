import QtQuick
import Verdona
import "../controls"

// A place in the bottom bar: a hollow with a silhouette, then a lock, and at last the button.
Item {
    id: slot
    property alias button: key.node
    property NodeProxy badge: Bridge.blank
    property NodeProxy lock: Bridge.blank
    property string icon
    property string caption
    property int tone
    readonly property bool locked: lock.exists && lock.visible

    width: 100
    height: 68

    // The hollow and the lock wait for a slot's button; a slot whose button shows makes them only
    // once it hides or its lock shows, in the frame that shows them.
    OnceShown {
        anchors.fill: parent
        shown: (slot.visible && !key.node.visible) || slot.locked
        sourceComponent: Item {
            anchors.fill: parent

            Plate {
                anchors.fill: parent
                visible: !key.visible
                color: Theme.barWell
                outline: 0
                lip: -3

                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: slot.locked ? 5 : 13
                    width: 44
                    height: 44
                    name: slot.icon
                    tint: Qt.alpha(Theme.bar, slot.locked ? 0.6 : 1)
                }
            }
            NodeItem {
                node: slot.lock
                anchors.fill: parent
                visible: slot.locked && !key.visible

                Sprite { x: parent.width / 2 + 6; y: 17; width: 28; height: 28; name: "icons/lock" }
                GameText {
                    x: 5
                    y: 45
                    width: parent.width - 10
                    height: 20
                    role: Theme.Label
                    size: 15
                    baseColor: Theme.sand
                    text: Theme.termWith("Level Number", "level", slot.lock.text)
                }
            }
        }
    }

    TapArea {
        id: key
        anchors.fill: parent

        // Its plate, icon and caption seldom change, so while they stand they are drawn as one.
        Still {
            anchors.fill: parent

            Plate {
                anchors.fill: parent
                color: key.node.interactable ? Theme.tones[slot.tone] : Theme.grey
                lip: 6
                glossy: true
            }
            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -5
                width: 52
                height: 52
                name: slot.icon
            }
            GameText {
                x: 6
                y: 41
                width: parent.width - 12
                height: 22
                role: Theme.Label
                size: 17
                text: slot.caption
            }
        }
        // Most places call for attention now and then, so each badge is made when it first shows.
        OnceShown {
            shown: slot.badge.visible
            sourceComponent: Badge {
                id: attention
                node: slot.badge
                x: key.width - width + 3
                y: -8
                height: 26
                SteppedPulse { target: attention; running: attention.visible }
            }
        }
    }
}
