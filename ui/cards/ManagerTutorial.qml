import QtQuick
import "../controls"

// The guide's three hints for a first super manager. It takes no taps.
NodeItem {
    id: overlay

    SpeechBubble { x: 12; y: 660; node: overlay.node.child("openLine") }
    SpeechBubble { x: 12; y: 40; node: overlay.node.child("openRoster") }
    SpeechBubble { x: 12; y: 650; node: overlay.node.child("assign") }
    GamePointer { node: overlay.node.child("pointer") }
}
