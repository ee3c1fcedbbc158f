import QtQuick
import "../controls"

// A group's debug options, two buttons a row.
Grid {
    property alias node: entries.node
    columns: 2
    spacing: 8

    NodeRepeater {
        id: entries
        delegate: GameButton { required node; width: 212; height: 52; size: 16; tone: Theme.Purple }
    }
}
