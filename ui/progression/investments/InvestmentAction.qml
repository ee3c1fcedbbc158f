import QtQuick
import "../../controls"

// An investment's main button, sand-coloured while it cannot be afforded.
GameButton {
    y: 62
    height: 54
    size: 20
    color: (node.traits.affordable ?? true) ? Theme.tones[tone] : Theme.sand
}
