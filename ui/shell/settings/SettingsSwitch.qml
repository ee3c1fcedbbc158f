import QtQuick
import "../../controls"

// A setting that is on or off, green while it is on.
GameButton {
    width: 200
    height: 56
    size: 19
    tone: node.traits.on ? Theme.Green : Theme.Grey
}
