import QtQuick
import Verdona
import "../controls"

// New workers, waiting over the tab of the building that attracted them.
NodeItem {
    id: view

    Repeater {
        model: ["budsWorkers", "extractsWorkers", "munchiesWorkers"]

        NodeItem {
            id: popup
            required property int index
            required property string modelData
            readonly property NodeProxy collect: popup.node.child("collectWorkers")
            readonly property NodeProxy reminder: popup.node.child("reminderArrow")

            x: 14 + 106 * index
            y: Theme.pageBottom - 10
            node: view.node.child(modelData)

            // Made once new workers first wait there, or the arrow first points at them, in the
            // frame that shows them.
            OnceShown {
                shown: popup.collect.visible || popup.reminder.visible
                sourceComponent: Item {
                    Plate { x: 36; y: 32; width: 16; height: 16; radius: 3; turn: 45; visible: popup.collect.visible; color: Qt.darker(Theme.purple, 1.3) }
                    GameButton {
                        id: button
                        width: 89
                        height: Theme.touch
                        size: 20
                        node: popup.collect
                        tone: Theme.Purple
                        icon: "resources/workers"
                        text: "+" + node.text

                        SteppedPulse { target: button; running: button.visible }
                    }
                    HintArrow { x: 14; y: -58; node: popup.reminder }
                }
            }
            GameParticles { x: 44; y: 22; node: popup.node.child("emitter") }
        }
    }
}
