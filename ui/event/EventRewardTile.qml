import QtQuick
import "../controls"

// A reward of the entry panel, drawn small. The tiles of a strip come in one after another.
NodeView {
    id: tile

    property int index: 0
    // Milliseconds between two tiles of the strip.
    property int step: 80

    width: 76
    height: 96

    SequentialAnimation on scale {
        NumberAnimation { from: 0; to: 0; duration: tile.index * tile.step }
        NumberAnimation { from: 0; to: 1; duration: 200; easing.type: Easing.OutBack }
    }
}
