import QtQuick
import Verdona
import "../controls"

// The open building's upgrade button, at the left of the middle bar. Only the open building's
// button shows, so each is made when its building is first opened, in the frame that shows it.
NodeItem {
    id: bar

    NodeRepeater {
        node: bar.node
        delegate: OnceShown {
            id: holder
            required property NodeProxy node

            x: 12
            y: Theme.midBarTop + 4
            shown: node.visible
            sourceComponent: ChainButton { node: holder.node }
        }
    }
}
