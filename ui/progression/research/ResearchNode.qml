import QtQuick
import "../../controls"

// One research in the tree, with the lines that lead on from it.
NodeItem {
    id: research
    property var cells
    readonly property real stepX: cells.cellWidth + cells.spacingX
    readonly property real stepY: cells.cellHeight + cells.spacingY

    x: cells.left + (node.traits.col - 1) * stepX
    y: cells.top + (node.traits.row - 1) * stepY
    z: node.traits.col
    width: cells.cellWidth
    height: cells.cellHeight

    NodeRepeater {
        node: research.node.child("lines")
        delegate: GameProgressBar {
            required node
            readonly property real dx: node.traits.dx * research.stepX
            readonly property real dy: node.traits.dy * research.stepY

            x: research.width / 2
            y: (research.height - height) / 2
            width: Math.hypot(dx, dy)
            height: 14
            transformOrigin: Item.Left
            rotation: Math.atan2(dy, dx) * 180 / Math.PI
            color: Theme.gold
            troughColor: "#8f86c4"
            glides: false
        }
    }
    Panel {
        node: research.node.child("Highlight")
        anchors { fill: parent; margins: -6 }
        radius: 23; outline: 0; lip: 0
        color: Theme.white
    }
    TapArea {
        node: research.node.child("Btn")
        anchors.fill: parent

        ResearchTile { anchors.fill: parent; traits: research.node.traits }
        GameImage { node: research.node.child("LockLayer"); x: parent.width - 28; y: parent.height - 32; width: 34; height: 34 }
        GameImage { node: research.node.child("CheckMark"); x: parent.width - 30; y: parent.height - 32; width: 38; height: 38 }
        GameText { node: research.node.child("DebugMsg"); anchors.centerIn: parent; role: Theme.Label }
    }
    GameProgressBar {
        node: research.node.child("ProgressBar")
        x: -4; y: parent.height - 18; width: parent.width + 8; height: 24
        color: Theme.purple
        glides: false

        GameText { node: research.node.child("ProgressBarTxt"); anchors.fill: parent; role: Theme.Label; size: 15 }
    }
}
