import QtQuick
import "../controls"

GamePopup {
    id: popup
    title: "Debug"
    tone: Theme.Purple
    spacing: 8

    component Heading: GameText { width: popup.innerWidth; align: Qt.AlignLeft }
    component Entries: Grid {
        property alias node: entries.node
        columns: 2
        spacing: 8

        NodeRepeater {
            id: entries
            delegate: GameButton { required node; width: 212; height: 52; size: 16; tone: Theme.Purple }
        }
    }

    Heading { text: "Select Level" }
    Row {
        spacing: 8

        GameInput { node: popup.node.child("Level"); width: 212; hint: "Level" }
        GameButton { node: popup.node.child("setLevelButton"); width: 212; height: 52; size: 16; tone: Theme.Purple; text: "Set" }
    }
    Heading { text: "Utilities" }
    Entries { node: popup.node.child("Utilities") }
    Heading { text: "Resets" }
    Entries { node: popup.node.child("Resets") }
}
