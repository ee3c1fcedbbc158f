import QtQuick
import "../controls"

// The open building's upgrade button, at the left of the middle bar.
NodeItem {
    id: bar

    NodeRepeater {
        node: bar.node
        delegate: ChainButton { required node; x: 12; y: Theme.midBarTop + 4 }
    }
}
