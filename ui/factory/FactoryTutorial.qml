import QtQuick
import Verdona
import "../controls"

// One step of the factory's tutorial. Only the first takes taps.
NodeItem {
    id: overlay
    readonly property int step: node.traits.step ?? 1
    readonly property var lines: [
        "Welcome to your factory! Its lanes turn your harvest into goods, and the trains pay well for those.",
        "Tap the lane to choose what it makes.",
        "Tap the Hemp Shirt to see what goes into it.",
        "Shirts are made of Hemp Fiber. Select that first!",
        "Now start the lane. Each start makes one batch."
    ]

    Rectangle { anchors.fill: parent; visible: overlay.step === 1; color: Theme.veil }
    SpeechBubble {
        x: 12
        y: [400, 560, 816, 816, 560][overlay.step - 1]
        speaker: overlay.step === 1 ? "characters/guide_cheer" : "characters/guide"
        text: Theme.term(overlay.lines[overlay.step - 1])
    }
    GameButton { x: 236; y: 556; visible: overlay.step === 1; text: Theme.term("OKAY"); node: overlay.node.find("closeButton") }
    GamePointer { node: overlay.node.child("pointer") }
}
